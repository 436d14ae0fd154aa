#pragma once

#include "core/scenes/LoadSceneArgs.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Task.h"

#include <string>

namespace Utils {

// Loads and unloads scenes by path. Every failure (an unknown scene, a content package that does not load) faults
// the returned task with that error. Operations start and resume on the frame thread.
class IScenesManager {
public:
    virtual ~IScenesManager() = default;

    virtual bool IsSceneAvailable(const std::string& scenePath) = 0;
    // The scene becomes the only loaded one.
    virtual Engine::Task<> LoadSingle(std::string scenePath) = 0;
    virtual Engine::Task<Engine::Scene> LoadAsync(LoadSceneArgs e) = 0;
    virtual Engine::Task<> UnloadAsync(std::string scenePath) = 0;
};

} // namespace Utils
