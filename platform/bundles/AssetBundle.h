#pragma once

#include "platform/bundles/AssetBundleRequest.h"
#include "platform/bundles/PackageIndex.h"
#include "platform/bundles/PackageStatus.h"
#include "platform/engine/AssetType.h"
#include "platform/engine/ContentStatus.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Object.h"
#include "platform/runtime/Bytes.h"
#include "platform/runtime/Result.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Engine {

namespace Detail {
class ZipReader;
}

// A loaded content package (the engine's asset bundle, so namespace Engine beside Resources): a zip file of an
// "index.json" (see PackageIndex.h) and the files it lists, built by PackageWriter (tools/pack). Assets are read on
// demand through the readers of their asset types (the ones Resources uses) and cached per name: a second load gives
// the same object.
//
// The engine owns every loaded package until it is unloaded, as the scene manager owns scenes: the pointers given
// out are valid until Unload; hold ObjectRef<AssetBundle> across frames. The package owns the assets loaded from
// it. Packages named in "dependencies" are not loaded with it: whoever loads a package loads those first.
// Frame thread only.
class AssetBundle final : public Object {
public:
    ~AssetBundle() override;

    // The package in `file`, now; nullptr with one error logged when it can't be loaded (no such file, not a zip,
    // a missing or bad index.json, an entry the index lists missing, a package of the same name already loaded, an
    // entry or the whole package declaring more than the package reader's limits, see ZipLimits in ZipReader.h).
    static AssetBundle* LoadFromFile(const std::filesystem::path& file);
    // The same without logging: the package, or the status and the message.
    static Runtime::Result<AssetBundle*, PackageStatus> TryLoadFromFile(const std::filesystem::path& file);
    // Loads in the per-frame pass of the next frame (failures are logged as LoadFromFile logs them).
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::filesystem::path& file);
    // The loaded packages, in load order.
    static std::vector<AssetBundle*> GetAllLoadedAssetBundles();
    // Unloads every loaded package (tests, shutdown); with unloadAllObjects also frees the assets kept from
    // packages unloaded earlier without their objects.
    static void UnloadAllAssetBundles(bool unloadAllObjects);

    const std::filesystem::path& file() const { return _file; }
    const std::vector<std::string>& dependencies() const { return _index.dependencies; }
    // Whether the package lists an asset of that name (of any type).
    bool Contains(const std::string& name) const;
    // Sorted.
    std::vector<std::string> GetAllAssetNames() const;
    std::vector<std::string> GetAllScenePaths() const;
    // Whether it holds scenes (it may hold assets as well).
    bool isStreamedSceneAssetBundle() const { return !_index.scenes.empty(); }

    // The asset of that name and type; nullptr with one error logged when the package lists no such asset, lists
    // it as another type, or its entry is broken. A failure is not cached: the next call tries again.
    template <LoadableAsset T> T* LoadAsset(const std::string& name) {
        return static_cast<T*>(LoadAsset(name, AssetTypeOf<T>()));
    }
    Object* LoadAsset(const std::string& name, const AssetType& type);
    // The same without logging: nullptr with the reason.
    Object* TryLoadAsset(const std::string& name, const AssetType& type, std::string& error);
    // Loads in the per-frame pass of the next frame.
    template <LoadableAsset T> std::shared_ptr<AssetBundleRequest> LoadAssetAsync(const std::string& name) {
        return LoadAssetAsync(name, AssetTypeOf<T>());
    }
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(const std::string& name, const AssetType& type);

    // Frees the package: it leaves the loaded list and this pointer dangles (handles go null). With
    // unloadAllLoadedObjects the assets loaded from it are freed too, so their handles go null; without, they stay
    // alive for the rest of the run (or until UnloadAllAssetBundles(true)).
    void Unload(bool unloadAllLoadedObjects);

private:
    friend class PackagedContent;

    AssetBundle(std::filesystem::path file, std::unique_ptr<Detail::ZipReader> archive, PackageIndex index);

    // The entry of a scene path as the index lists it ("Levels/Level1") or as an asset path
    // ("Assets/Levels/Level1.scene.json"); nullptr when the package has no such scene.
    const std::string* FindScene(const std::string& scenePath) const;
    // Builds the scene into the scene being loaded (see SceneFile::Load).
    Runtime::Status<ContentStatus> LoadScene(const std::string& entry) const;
    std::string Where(const std::string& entry) const;

    std::filesystem::path _file;
    std::unique_ptr<Detail::ZipReader> _archive;
    PackageIndex _index;
    std::map<std::string, std::unique_ptr<Object>> _assets;
    std::set<std::string> _loading; // guards against assets that refer to themselves through others
};

} // namespace Engine
