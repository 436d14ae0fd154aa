#pragma once

#include <filesystem>
#include <utility>

namespace Halvo::Download::AssetBundleRuntime {

// Where one package file of the manifest lives, and whether it ships with the app.
struct AssetBundleRuntimePathInfo {
    AssetBundleRuntimePathInfo(std::filesystem::path fullPath, bool isBuildIn)
        : fullPath(std::move(fullPath))
        , isBuildIn(isBuildIn) {}

    std::filesystem::path fullPath;
    bool isBuildIn;
};

} // namespace Halvo::Download::AssetBundleRuntime
