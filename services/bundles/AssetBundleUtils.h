#pragma once

#include "services/bundles/IAssetBundleRuntimePathResolver.h"

#include "platform/bundles/AssetBundle.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Task.h"
#include "platform/engine/Template.h"

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace AssetBundles {

// The one place code gets a content package by name: the loaded one if the engine has it, else loaded from the
// file the current path resolver names. Keeps no cache of its own and never unloads: callers own the lifetime.
// Frame thread only.
class AssetBundleUtils {
public:
    using PathResolver = Halvo::Download::AssetBundleRuntime::IAssetBundleRuntimePathResolver;

    static constexpr std::string_view DefaultBundleName = "default";
    static constexpr std::string_view ConfigBundleName = "config";
    static constexpr std::string_view StoryDialogBundleName = "story_dialogs";

    // The shipped-folder default until start-up installs the manifest's resolver; nullptr restores the default.
    static void SetPathResolver(std::shared_ptr<PathResolver> resolver);
    static PathResolver& pathResolver();

    // Names match exactly (case-sensitive). nullptr when the resolver reports it absent or the engine fails.
    static Engine::AssetBundle* GetAssetBundle(const std::string& name);
    static Engine::AssetBundle* GetDefaultAssetBundle() { return GetAssetBundle(std::string(DefaultBundleName)); }
    static Engine::AssetBundle* GetConfigAssetBundle() { return GetAssetBundle(std::string(ConfigBundleName)); }
    static Engine::AssetBundle* GetStoryDialogAssetBundle() {
        return GetAssetBundle(std::string(StoryDialogBundleName));
    }
    // The dialog's name in its package: a custom package names its assets by their path, under the folder of its
    // own name, while the tables and the saved progress name a dialog by its id alone.
    static std::string StoryDialogAssetName(const std::string& dialogID) {
        return std::string(StoryDialogBundleName) + "/" + dialogID;
    }
    static bool ExistAssetBundle(const std::string& name);
    // Does not ask the resolver whether it exists: a name the resolver doesn't know faults the task.
    static Engine::Task<Engine::AssetBundle*> GetAssetBundleAsync(std::string name);

    // True when the package is missing (absent or not loadable); false when the name was empty or the load was
    // tried, `asset` then holding the asset or nullptr. An empty name leaves `asset` as it was.
    template <Engine::LoadableAsset T>
    static bool CheckAndLoadAsset(const std::string& assetBundleName, const std::string& assetName, T*& asset);
    // The same, handing the asset (or nullptr) over wrapped in a new Wrapper(T*), e.g. a table row's loader
    // wrapper.
    template <Engine::LoadableAsset T, class Wrapper>
    requires std::constructible_from<Wrapper, T*>
    static bool CheckAndLoadLoaderWrapper(const std::string& assetBundleName, const std::string& assetName,
                                          std::unique_ptr<Wrapper>& asset);
    // A copy of the template `protoName` of the package made under `parent` (keeping its local placement), as its
    // root component of type T; nullptr when anything is missing or the root has no component registered as T.
    template <class T>
    requires std::derived_from<T, Engine::Component>
    static T* LoadComponentProto(Engine::AssetBundle* assetBundle, const std::string& protoName,
                                 Engine::Transform* parent);

private:
    static Engine::AssetBundle* FindLoaded(const std::string& name);
    static bool RootHasComponent(const Engine::Template& proto, std::string_view typeName);
};

template <Engine::LoadableAsset T>
bool AssetBundleUtils::CheckAndLoadAsset(const std::string& assetBundleName, const std::string& assetName, T*& asset) {
    if (assetBundleName.empty())
        return false;
    if (!ExistAssetBundle(assetBundleName))
        return true;
    Engine::AssetBundle* bundle = GetAssetBundle(assetBundleName);
    if (!bundle)
        return true;
    asset = bundle->Contains(assetName) ? bundle->LoadAsset<T>(assetName) : nullptr;
    return false;
}

template <Engine::LoadableAsset T, class Wrapper>
requires std::constructible_from<Wrapper, T*>
bool AssetBundleUtils::CheckAndLoadLoaderWrapper(const std::string& assetBundleName, const std::string& assetName,
                                                 std::unique_ptr<Wrapper>& asset) {
    if (assetBundleName.empty())
        return false;
    T* loaded = nullptr;
    if (CheckAndLoadAsset<T>(assetBundleName, assetName, loaded))
        return true;
    asset = std::make_unique<Wrapper>(loaded);
    return false;
}

template <class T>
requires std::derived_from<T, Engine::Component> T*
AssetBundleUtils::LoadComponentProto(Engine::AssetBundle* assetBundle, const std::string& protoName,
                                     Engine::Transform* parent) {
    if (protoName.empty() || !assetBundle || !parent || !assetBundle->Contains(protoName))
        return nullptr;
    const Engine::ComponentRegistry::Type* type = Engine::ComponentRegistry::Find(typeid(T));
    if (!type)
        throw std::logic_error("AssetBundleUtils::LoadComponentProto: register the component type with "
                               "ComponentRegistry::Register first");
    auto* proto = assetBundle->LoadAsset<Engine::Template>(protoName);
    if (!proto || !RootHasComponent(*proto, type->name))
        return nullptr;
    Engine::SceneObject* copy = Engine::Object::Instantiate(proto, parent, false);
    return copy ? copy->GetComponent<T>() : nullptr;
}

} // namespace AssetBundles
