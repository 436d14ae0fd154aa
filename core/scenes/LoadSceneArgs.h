#pragma once

#include "platform/engine/Scene.h"

#include <functional>
#include <string>

namespace Utils {

// What to load and how: the scene's path, the engine's load mode, and an optional progress callback (0 to 1).
struct LoadSceneArgs {
    std::string scenePath;
    Engine::LoadSceneMode mode = Engine::LoadSceneMode::Single;
    std::function<void(float)> progress;

    explicit LoadSceneArgs(std::string scenePath)
        : scenePath(std::move(scenePath)) {}
    LoadSceneArgs(std::string scenePath, Engine::LoadSceneMode mode)
        : scenePath(std::move(scenePath))
        , mode(mode) {}
    LoadSceneArgs(std::string scenePath, Engine::LoadSceneMode mode, std::function<void(float)> progress)
        : scenePath(std::move(scenePath))
        , mode(mode)
        , progress(std::move(progress)) {}
};

} // namespace Utils
