/*
 * Routes scene loads and asset addresses to the loaded packages, with the content folder as the
 * fallback. Both hooks search the list of loaded packages on each request, so loading or unloading
 * one takes effect at the next request.
 */
#include "platform/bundles/PackagedContent.h"

#include "platform/bundles/AssetBundle.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/SceneManager.h"

namespace Engine {
namespace {

constexpr const char* DefaultPackage = "default";

AssetBundle* FindPackage(const std::string& name) {
    for (AssetBundle* bundle : AssetBundle::GetAllLoadedAssetBundles())
        if (bundle->name() == name)
            return bundle;
    return nullptr;
}

} // namespace

void PackagedContent::InstallSceneLoader() {
    SceneManager::SetSceneLoader([](const std::string& path, Scene&) -> Runtime::Result<bool, ContentStatus> {
        if (AssetBundle* package = FindScenePackage(path)) {
            // FindScenePackage returns only a package whose FindScene succeeds, so the dereference
            // holds. If the load then fails, that failure is returned without trying the content
            // folder.
            Runtime::Status<ContentStatus> result = package->LoadScene(*package->FindScene(path));
            if (!result.Ok())
                return Runtime::Result<bool, ContentStatus>::FailureOf(result);
            return true;
        }
        return SceneFile::LoadFromContent(path);
    });
}

void PackagedContent::InstallAssetResolver() {
    Resources::SetAssetResolver([](const AssetAddress& address, const AssetType& type, std::string& error) -> Object* {
        const bool isDefault = address.package.empty() || address.package == DefaultPackage;
        AssetBundle* package = FindPackage(isDefault ? DefaultPackage : address.package);
        // The default package is used only if it lists the name; otherwise Resources is tried. A
        // package named explicitly has no fallback, so TryLoadAsset reports a missing asset
        // itself.
        if (package && (!isDefault || package->Contains(address.name)))
            return package->TryLoadAsset(address.name, type, error);
        if (isDefault)
            return Resources::TryLoad(address.name, type, error);
        error = "content package '" + address.package + "' is not loaded (asset '" + address.name + "')";
        return nullptr;
    });
}

// When several packages list the scene, the one loaded first wins.
AssetBundle* PackagedContent::FindScenePackage(const std::string& scenePath) {
    for (AssetBundle* bundle : AssetBundle::GetAllLoadedAssetBundles())
        if (bundle->FindScene(scenePath))
            return bundle;
    return nullptr;
}

} // namespace Engine
