#pragma once

#include "services/bundles/IAssetBundleRuntimePathResolver.h"

#include "platform/bundles/AssetBundle.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Task.h"

#include <string>

namespace Halvo::Download::AssetBundleRuntime {

// The run-time record of one package file of the manifest: loaded by this record, or not.
class AssetBundleRuntimeInfo {
public:
    explicit AssetBundleRuntimeInfo(std::string name)
        : _name(std::move(name)) {}
    AssetBundleRuntimeInfo(const AssetBundleRuntimeInfo&) = delete;
    AssetBundleRuntimeInfo& operator=(const AssetBundleRuntimeInfo&) = delete;

    const std::string& name() const { return _name; }
    // The package this record loaded, while it is loaded.
    Engine::AssetBundle* bundle() const { return _bundle.Get(); }
    bool isLoaded() const { return _bundle.Get() != nullptr; }

    bool IsBundleExists(IAssetBundleRuntimePathResolver& pathResolver) const;
    // Completes at once when loaded; otherwise loads the file the resolver names, asynchronously. A file the
    // engine can't load leaves the record unloaded (the engine logs it). A package of this name that someone else
    // already loaded is left to its owner: the record stays unloaded and the engine is not asked again.
    Engine::Task<> Load(IAssetBundleRuntimePathResolver& pathResolver);
    // Unloads the package with every asset loaded from it; nothing when not loaded.
    void Unload();

private:
    std::string _name;
    Engine::ObjectRef<Engine::AssetBundle> _bundle;
};

} // namespace Halvo::Download::AssetBundleRuntime
