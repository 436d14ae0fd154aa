/*
 * Loads one package file through the engine and keeps a handle only to what this record itself
 * loaded, which is also all that Unload releases.
 */
#include "services/bundles/AssetBundleRuntimeInfo.h"

#include "services/bundles/EngineOperationAwait.h"

namespace Halvo::Download::AssetBundleRuntime {

namespace {

bool LoadedElsewhere(const std::string& name) {
    for (Engine::AssetBundle* bundle : Engine::AssetBundle::GetAllLoadedAssetBundles())
        if (bundle->name() == name)
            return true;
    return false;
}

} // namespace

bool AssetBundleRuntimeInfo::IsBundleExists(IAssetBundleRuntimePathResolver& pathResolver) const {
    return pathResolver.IsBundleExists(_name);
}

Engine::Task<> AssetBundleRuntimeInfo::Load(IAssetBundleRuntimePathResolver& pathResolver) {
    // The engine's list is searched before the resolver is asked, so a package loaded by others
    // needs no known path.
    if (_bundle || LoadedElsewhere(_name))
        co_return;
    Engine::AssetBundle* loaded =
        co_await AwaitBundleLoad(Engine::AssetBundle::LoadFromFileAsync(pathResolver.GetBundlePath(_name)));
    _bundle = loaded;
}

void AssetBundleRuntimeInfo::Unload() {
    // The handle is empty if the engine has already unloaded the package; then only the reset
    // remains.
    if (Engine::AssetBundle* loaded = _bundle.Get())
        loaded->Unload(true);
    _bundle.Reset();
}

} // namespace Halvo::Download::AssetBundleRuntime
