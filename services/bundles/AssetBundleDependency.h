#pragma once

namespace Halvo::Download::AssetBundleRuntime {

class AssetBundleRuntimeInfo;

// One edge of the package graph: `bundle` needs `dependency` directly. Records are compared by identity.
class AssetBundleDependency {
public:
    AssetBundleDependency(AssetBundleRuntimeInfo* bundle, AssetBundleRuntimeInfo* dependency)
        : _bundle(bundle)
        , _dependency(dependency) {}

    AssetBundleRuntimeInfo* bundle() const { return _bundle; }
    AssetBundleRuntimeInfo* dependency() const { return _dependency; }

private:
    AssetBundleRuntimeInfo* _bundle;
    AssetBundleRuntimeInfo* _dependency;
};

} // namespace Halvo::Download::AssetBundleRuntime
