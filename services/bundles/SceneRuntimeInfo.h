#pragma once

#include <string>

namespace Halvo::Download::AssetBundleRuntime {

class AssetBundleRuntimeInfo;

// A scene that lives in a package: its asset path as the manifest writes it and the record of its package.
class SceneRuntimeInfo {
public:
    SceneRuntimeInfo(std::string path, AssetBundleRuntimeInfo* bundleInfo)
        : _path(std::move(path))
        , _bundleInfo(bundleInfo) {}

    const std::string& path() const { return _path; }
    AssetBundleRuntimeInfo* bundleInfo() const { return _bundleInfo; }

private:
    std::string _path;
    AssetBundleRuntimeInfo* _bundleInfo;
};

} // namespace Halvo::Download::AssetBundleRuntime
