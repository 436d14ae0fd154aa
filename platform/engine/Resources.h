#pragma once

#include "platform/engine/AssetType.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Template.h"
#include "platform/engine/TextAsset.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine {

// Finds the asset an asset reference names; nullptr with the reason when there is none.
using AssetResolver = std::function<Object*(const AssetAddress& address, const AssetType& type, std::string& error)>;

// Assets loaded by path from the content folder (Application::contentPath()):
//   data asset T  "<path>.asset.json", a JSON object of T's HALVO_FIELDS (read over a default T);
//   Template      "<path>.prefab.json", one root object in the scene-file format (see SceneFile.h);
//   TextAsset     "<path>" itself, else "<path>.<extension>" (the first such name in order).
// A path is relative to the content folder and takes no ".." step; any other path (absolute, stepping up) loads
// nothing, so that references in data files can't read files outside the content.
// Loads are cached per path and type: the second load gives the same object. A failed load gives nullptr and
// logs one error; nothing is cached, so a fixed file loads on the next try. The cache owns the assets: hold
// ObjectRef across frames, which also keeps an asset from UnloadUnusedAssets.
class Resources {
public:
    template <LoadableAsset T> static T* Load(const std::string& path) {
        return static_cast<T*>(Load(path, AssetTypeOf<T>()));
    }
    static Object* Load(const std::string& path, const AssetType& type);
    // Load without logging: nullptr with the reason ("no asset 'a/b' of type T", "<file>: <what is wrong>").
    static Object* TryLoad(const std::string& path, const AssetType& type, std::string& error);

    // For tests: the asset to give for `path` and the asset's own type, instead of a file. Replaces what was
    // cached; kept by UnloadUnusedAssets, dropped by ResetForTests.
    template <class T> static T* AddOverride(const std::string& path, std::unique_ptr<T> asset) {
        static_assert(std::derived_from<T, Object>, "AddOverride: the asset must be an engine Object");
        if (!asset)
            throw std::invalid_argument("Resources::AddOverride: the asset for '" + path + "' is null");
        T* raw = asset.get();
        AddOverrideObject(path, std::move(asset));
        return raw;
    }
    // Frees the cached assets that no ObjectRef refers to (raw pointers don't count), overrides excepted.
    static void UnloadUnusedAssets();
    // Frees every cached asset and override, and restores the default resolver. Types stay registered.
    static void ResetForTests();

    // Names a data asset type for files and messages; call it at start-up, next to the component registration.
    // Throws when the name or the type is already registered differently. Defined in AssetRegistration.h, which
    // brings the JSON reader: only the registering units include it.
    template <LoadableAsset T> static void RegisterType(std::string name);
    static const AssetType* FindType(std::string_view name);
    static const AssetType* FindType(std::type_index type);
    // The types registered by name (RegisterType and the built-in ones), by name.
    static std::vector<const AssetType*> RegisteredTypes();

    // Asked for asset references. The default resolves the default package (an empty one or "default") to
    // TryLoad(name); an empty resolver restores it.
    static void SetAssetResolver(AssetResolver resolver);
    static Object* Resolve(const AssetAddress& address, const AssetType& type, std::string& error);

private:
    template <LoadableAsset T> friend const AssetType& AssetTypeOf();
    static const AssetType& AddType(AssetType type, bool named);
    static void AddOverrideObject(const std::string& path, std::unique_ptr<Object> asset);
};

namespace Detail {

// The descriptor of a data asset type that was never registered: it resolves overrides and cached assets, and a
// file of it fails to read, saying the type must be registered.
AssetType UnregisteredDataAssetType(std::type_index type, std::string name);

} // namespace Detail

template <LoadableAsset T> const AssetType& AssetTypeOf() {
    if (const AssetType* known = Resources::FindType(std::type_index(typeid(T))))
        return *known;
    if constexpr (std::derived_from<T, DataAsset>)
        return Resources::AddType(
            Detail::UnregisteredDataAssetType(std::type_index(typeid(T)), Detail::TypeName(typeid(T))), false);
    else
        throw std::logic_error("AssetTypeOf: the built-in asset types are missing");
}

} // namespace Engine
