/*
 * Tracks which scenes are in use and loads or unloads the content packages they need. The
 * constructor turns the manifest into package records, scene records pointing to them, and
 * dependency edges. LoadBundles locks a scene and loads its packages, LoadAsync then opens it,
 * UnLoad drops the lock and closes it, and Collect finally unloads the packages that no locked
 * scene needs. Scenes are looked up by their "Assets/..." path, while the engine gets the path as
 * the caller gave it.
 */
#include "services/bundles/AssetBundlesBroker.h"

#include "core/scenes/SceneManagerLoadListener.h"
#include "services/bundles/EngineOperationAwait.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace Halvo::Download::AssetBundleRuntime {

namespace {

std::string NoScene(const std::string& key) {
    return "no scene " + key + " in scenes map";
}

// "Assets/Levels/A.scene.json" -> "Levels/A".
std::string ContentScenePath(const std::string& assetPath) {
    // Undoes FormatSceneFile. Each end is cut only if it is there, so "Levels/A" comes back
    // unchanged.
    std::string path = assetPath;
    const std::string root = std::string(AssetBundlesBroker::assetsPath) + "/";
    if (path.starts_with(root))
        path.erase(0, root.size());
    if (path.ends_with(Engine::SceneFile::Suffix))
        path.erase(path.size() - Engine::SceneFile::Suffix.size());
    return path;
}

} // namespace

AssetBundlesBroker::AssetBundlesBroker(const DownloadManifest& manifest,
                                       std::shared_ptr<IAssetBundleRuntimePathResolver> pathResolver)
    : _pathResolver(std::move(pathResolver)) {
    if (!_pathResolver)
        throw std::invalid_argument("AssetBundlesBroker: give it the path resolver built from the same manifest");
    if (const auto consistent = manifest.CheckConsistency(); !consistent.Ok())
        throw std::invalid_argument("AssetBundlesBroker: " + consistent.message());
    // The records come first because scenes and edges look them up with at(), which throws for a
    // name the file list lacks. Each is held by unique_ptr, so the raw pointers that scenes and
    // edges keep stay valid as the map grows.
    for (const auto& file : manifest.files())
        _bundles.emplace(file.name(), std::make_unique<AssetBundleRuntimeInfo>(file.name()));
    for (const auto& entry : manifest.scenes()) {
        AssetBundleRuntimeInfo* bundle = _bundles.at(entry.name()).get();
        for (const auto& path : entry.scenes())
            _scenes.emplace(path, std::make_unique<SceneRuntimeInfo>(path, bundle));
    }
    for (const auto& entry : manifest.dependencies()) {
        AssetBundleRuntimeInfo* bundle = _bundles.at(entry.name()).get();
        for (const auto& dependency : entry.directDependencies())
            _dependencyResolver.AddDependency(bundle, _bundles.at(dependency).get());
    }
}

std::string AssetBundlesBroker::FormatSceneFile(const std::string& scenePath) {
    if (scenePath.starts_with(assetsPath))
        return scenePath;
    // "Levels/A" becomes "Assets/Levels/A.scene.json", the form of the manifest's scene keys.
    std::string formatted =
        (std::filesystem::path(assetsPath) / scenePath).string() + std::string(Engine::SceneFile::Suffix);
    // On Windows, joining paths inserts a backslash, which would not match a key written with
    // forward slashes.
    std::replace(formatted.begin(), formatted.end(), '\\', '/');
    return formatted;
}

Engine::Task<> AssetBundlesBroker::LoadBundles(std::string scenePath) {
    const std::string key = FormatSceneFile(scenePath);
    SceneRuntimeInfo* scene = FindScene(key);
    if (!scene) {
        Runtime::Log::Error(NoScene(key));
        throw std::out_of_range(NoScene(key));
    }
    // From here on BuildLockedBundlesSet counts the scene's packages as needed, even those not
    // loaded yet.
    LockScene(scene);
    // The stack is a member that Collect and other LoadBundles calls fill too, so this load has to
    // finish before one of them starts.
    _dependencyResolver.BuildDependencyStack(scene->bundleInfo(), _dependenciesStack);
    while (!_dependenciesStack.empty()) {
        AssetBundleRuntimeInfo* record = _dependenciesStack.back();
        _dependenciesStack.pop_back();
        // A record may be stacked twice; once the first Load has succeeded, the second returns at
        // once.
        co_await record->Load(*_pathResolver);
    }
}

// Opens the scene beside those already open. It neither loads packages nor locks the scene; that
// is the part of LoadBundles, which goes first. The listener is created before the load starts, so
// that it exists when the scene's event comes.
Engine::Task<Engine::Scene> AssetBundlesBroker::LoadAsync(std::string scenePath, std::function<void(float)> progress) {
    ::Utils::SceneManagerLoadListener listener;
    co_await AwaitSceneOperation(Engine::SceneManager::LoadSceneAsync(scenePath, Engine::LoadSceneMode::Additive),
                                 std::move(progress), "loading the scene '" + scenePath + "'");
    co_return co_await listener.WaitEvent();
}

Engine::Task<> AssetBundlesBroker::UnLoad(std::string scenePath) {
    const std::string key = FormatSceneFile(scenePath);
    SceneRuntimeInfo* scene = FindScene(key);
    // Unlike in LoadBundles, an unknown scene is no failure here: the call logs a warning and
    // completes.
    if (!scene) {
        Runtime::Log::Warning(NoScene(key));
        co_return;
    }
    // Only the lock goes now. The packages stay loaded until Collect, so a scene opened next can
    // reuse the ones they share.
    UnlockScene(scene);
    co_await AwaitSceneOperation(Engine::SceneManager::UnloadSceneAsync(scenePath), {},
                                 "unloading the scene '" + scenePath + "'");
    // The engine frees unreferenced assets at once; there is no collector to run after it.
    Engine::Resources::UnloadUnusedAssets();
}

Engine::Task<> AssetBundlesBroker::UnLoad() {
    // A copy is walked because each UnLoad below erases its scene from _lockedScenes, which would
    // invalidate the loop's iterators.
    _unloadScenes = _lockedScenes;
    // The engine knows a scene by the path it was loaded under, the content form of the manifest's path.
    for (SceneRuntimeInfo* scene : _unloadScenes)
        co_await UnLoad(ContentScenePath(scene->path()));
}

// Works in two steps: gather the records outside the locked set, then unload those that are
// loaded. With no scene locked, that is every package the records loaded. Packages loaded by
// others are left alone, as their records hold no handle.
void AssetBundlesBroker::Collect() {
    BuildLockedBundlesSet(_lockedSet);
    _unloadList.clear();
    for (const auto& [name, record] : _bundles)
        if (!_lockedSet.contains(record.get()))
            _unloadList.push_back(record.get());
    for (AssetBundleRuntimeInfo* record : _unloadList)
        if (record->isLoaded())
            record->Unload();
}

bool AssetBundlesBroker::IsSceneAvailable(const std::string& scenePath) {
    const std::string key = FormatSceneFile(scenePath);
    SceneRuntimeInfo* scene = FindScene(key);
    if (!scene) {
        Runtime::Log::Warning(NoScene(key));
        return false;
    }
    // Asks about the scene's own package only, not its dependencies. With the manifest's resolver
    // this may first start the validation of downloaded content.
    return scene->bundleInfo()->IsBundleExists(*_pathResolver);
}

const AssetBundleRuntimeInfo* AssetBundlesBroker::FindBundle(const std::string& name) const {
    const auto found = _bundles.find(name);
    return found == _bundles.end() ? nullptr : found->second.get();
}

// Takes both path forms, as LoadBundles does; an unknown scene counts as not locked and is not
// logged.
bool AssetBundlesBroker::IsSceneLocked(const std::string& scenePath) const {
    SceneRuntimeInfo* scene = FindScene(FormatSceneFile(scenePath));
    return scene && std::find(_lockedScenes.begin(), _lockedScenes.end(), scene) != _lockedScenes.end();
}

SceneRuntimeInfo* AssetBundlesBroker::FindScene(const std::string& key) const {
    const auto found = _scenes.find(key);
    return found == _scenes.end() ? nullptr : found->second.get();
}

// A scene is listed at most once and locks are not counted: after two LoadBundles calls for it, a
// single UnLoad releases it.
void AssetBundlesBroker::LockScene(SceneRuntimeInfo* sceneInfo) {
    if (std::find(_lockedScenes.begin(), _lockedScenes.end(), sceneInfo) == _lockedScenes.end())
        _lockedScenes.push_back(sceneInfo);
}

void AssetBundlesBroker::UnlockScene(SceneRuntimeInfo* sceneInfo) {
    std::erase(_lockedScenes, sceneInfo);
}

void AssetBundlesBroker::BuildLockedBundlesSet(AssetBundleDependencyResolver::Set& result) {
    result.clear();
    for (SceneRuntimeInfo* scene : _lockedScenes) {
        // A package already in the set got there through a walk that followed its dependencies as
        // well, so walking it again would add nothing.
        if (result.contains(scene->bundleInfo()))
            continue;
        result.insert(scene->bundleInfo());
        _dependencyResolver.BuildDependencyStack(scene->bundleInfo(), _dependenciesStack);
        for (; !_dependenciesStack.empty(); _dependenciesStack.pop_back())
            result.insert(_dependenciesStack.back());
    }
}

} // namespace Halvo::Download::AssetBundleRuntime
