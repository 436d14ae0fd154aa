/*
 * Finds content packages by name among those the engine has loaded and otherwise opens them
 * through one replaceable, process-wide path resolver. Because loaded packages are looked up
 * first, the resolver has no say about them. The synchronous way asks it whether the package
 * exists before opening; the asynchronous one goes straight to the path.
 */
#include "services/bundles/AssetBundleUtils.h"

#include "platform/runtime/Json.h"

#include "services/bundles/DefaultAssetBundleRuntimePathResolver.h"
#include "services/bundles/EngineOperationAwait.h"

namespace AssetBundles {

namespace {

// Built on first use and, since SetPathResolver swaps null for a new default, never empty;
// pathResolver can dereference it unchecked.
std::shared_ptr<AssetBundleUtils::PathResolver>& Resolver() {
    static std::shared_ptr<AssetBundleUtils::PathResolver> resolver =
        std::make_shared<DefaultAssetBundleRuntimePathResolver>();
    return resolver;
}

} // namespace

void AssetBundleUtils::SetPathResolver(std::shared_ptr<PathResolver> resolver) {
    Resolver() = resolver ? std::move(resolver) : std::make_shared<DefaultAssetBundleRuntimePathResolver>();
}

AssetBundleUtils::PathResolver& AssetBundleUtils::pathResolver() {
    return *Resolver();
}

Engine::AssetBundle* AssetBundleUtils::GetAssetBundle(const std::string& name) {
    if (Engine::AssetBundle* loaded = FindLoaded(name))
        return loaded;
    // This check has to precede GetBundlePath, which in the manifest's resolver throws for an
    // unlisted name.
    if (!pathResolver().IsBundleExists(name))
        return nullptr;
    return Engine::AssetBundle::LoadFromFile(pathResolver().GetBundlePath(name));
}

bool AssetBundleUtils::ExistAssetBundle(const std::string& name) {
    return pathResolver().IsBundleExists(name);
}

// The name is taken by value so that it lives in the coroutine's frame, whatever happens to the
// caller's string.
Engine::Task<Engine::AssetBundle*> AssetBundleUtils::GetAssetBundleAsync(std::string name) {
    if (Engine::AssetBundle* loaded = FindLoaded(name))
        co_return loaded;
    co_return co_await Halvo::Download::AssetBundleRuntime::AwaitBundleLoad(
        Engine::AssetBundle::LoadFromFileAsync(pathResolver().GetBundlePath(name)));
}

Engine::AssetBundle* AssetBundleUtils::FindLoaded(const std::string& name) {
    for (Engine::AssetBundle* bundle : Engine::AssetBundle::GetAllLoadedAssetBundles())
        if (bundle->name() == name)
            return bundle;
    return nullptr;
}

// Reads the template's own data, so LoadComponentProto can refuse a template before making a copy
// of it. Only the first object, the root, counts; a component without a "type" reads as having an
// empty name.
bool AssetBundleUtils::RootHasComponent(const Engine::Template& proto, std::string_view typeName) {
    const auto& objects = proto.document().at("objects");
    if (objects.empty() || !objects[0].contains("components"))
        return false;
    for (const auto& component : objects[0]["components"])
        if (component.value("type", std::string()) == typeName)
            return true;
    return false;
}

} // namespace AssetBundles
