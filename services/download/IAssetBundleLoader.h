#pragma once

#include "platform/engine/Task.h"

#include <string>

namespace Halvo::Download {

// Loads a content package by name; what the start-up load order needs of the bundle runtime.
class IAssetBundleLoader {
public:
    virtual ~IAssetBundleLoader() = default;
    // Completes once the package is loaded; a failed load faults the task.
    virtual Engine::Task<> LoadAssetBundleAsync(const std::string& bundleName) = 0;
};

} // namespace Halvo::Download
