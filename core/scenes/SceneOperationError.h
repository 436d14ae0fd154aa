#pragma once

#include "platform/engine/AsyncOperation.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace Utils {

// A scene load or unload the engine could not do (it has logged why).
class SceneOperationError : public std::runtime_error {
public:
    SceneOperationError(std::string_view operation, const std::string& scenePath)
        : std::runtime_error("could not " + std::string(operation) + " scene '" + scenePath + "'") {}
};

inline void ThrowIfFailed(const Engine::AsyncOperation& operation, std::string_view what, const std::string& path) {
    if (operation.failed())
        throw SceneOperationError(what, path);
}

} // namespace Utils
