#pragma once

#include "services/bundles/AssetBundleUtils.h"

#include "platform/engine/DataAsset.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"

#include <string>

namespace AssetBundles {

// A data asset naming one asset of a content package; value() loads it on first use and keeps a weak handle, so
// an asset the engine has unloaded since is loaded again. Its package must be available by then.
template <Engine::LoadableAsset T> class AssetBundleProxy : public Engine::DataAsset {
public:
    // nullptr when the package can't be opened or lacks the asset; that is not kept, the next call tries again.
    T* value() {
        if (T* cached = _assetCache.Get())
            return cached;
        Engine::AssetBundle* bundle = AssetBundleUtils::GetAssetBundle(_assetBindleName);
        _assetCache = bundle && bundle->Contains(_assetName) ? bundle->LoadAsset<T>(_assetName) : nullptr;
        return _assetCache.Get();
    }

    const std::string& assetBindleName() const { return _assetBindleName; }
    const std::string& assetName() const { return _assetName; }

    HALVO_FIELDS(AssetBundleProxy, HALVO_FIELD(_assetBindleName, "_assetBindleName"),
                 HALVO_FIELD(_assetName, "_assetName"))

private:
    std::string _assetBindleName = "default";
    std::string _assetName;
    Engine::ObjectRef<T> _assetCache;
};

} // namespace AssetBundles
