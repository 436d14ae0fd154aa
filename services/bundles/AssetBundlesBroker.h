#pragma once

#include "core/scenes/IAssetBundlesBroker.h"
#include "services/bundles/AssetBundleDependencyResolver.h"
#include "services/bundles/AssetBundleRuntimeInfo.h"
#include "services/bundles/IAssetBundleRuntimePathResolver.h"
#include "services/bundles/SceneRuntimeInfo.h"

#include "platform/engine/Scene.h"
#include "platform/engine/Task.h"
#include "services/download/DownloadManifest.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Halvo::Download::AssetBundleRuntime {

// Loads scenes out of the manifest's packages: a scene's package and everything it needs, then the scene
// (additively); after scenes are unloaded, Collect unloads every package no still-locked scene needs. It never
// downloads. One per run, over the manifest chosen at start-up.
//
// Scene paths are "Levels/Level1" (relative, no extension) or "Assets/Levels/Level1.scene.json"; the manifest
// lists the second form. Frame thread only; run one load or unload at a time (they share work collections).
class AssetBundlesBroker final : public ::Utils::IAssetBundlesBroker {
public:
    static constexpr std::string_view assetsPath = "Assets";

    // Throws std::invalid_argument on a manifest that names a package its file list lacks, or lists a package or
    // a scene twice.
    AssetBundlesBroker(const DownloadManifest& manifest, std::shared_ptr<IAssetBundleRuntimePathResolver> pathResolver);
    AssetBundlesBroker(const AssetBundlesBroker&) = delete;
    AssetBundlesBroker& operator=(const AssetBundlesBroker&) = delete;

    // A path starting with "Assets" as it stands; else "Assets/<path>.scene.json" with '\' turned to '/'.
    static std::string FormatSceneFile(const std::string& scenePath);

    // Locks the scene, then loads its package and every package it needs, one at a time, deepest first. A scene
    // the manifest lacks logs and faults the task with std::out_of_range before locking anything.
    Engine::Task<> LoadBundles(std::string scenePath) override;
    // Loads the scene additively (run LoadBundles first) and gives it; `progress` (may be empty) hears the
    // operation's progress each frame.
    Engine::Task<Engine::Scene> LoadAsync(std::string scenePath, std::function<void(float)> progress = {}) override;
    // Unlocks the scene, unloads it and the assets nobody refers to; packages stay until Collect. A scene the
    // manifest lacks is logged and nothing happens.
    Engine::Task<> UnLoad(std::string scenePath) override;
    // UnLoad of every locked scene, by its content path ("Levels/Level1"), the form the engine loaded it under.
    Engine::Task<> UnLoad();
    // Unloads every package this broker loaded that no locked scene needs.
    void Collect() override;
    // Whether the scene's own package is present now. A scene the manifest lacks is logged and not available.
    bool IsSceneAvailable(const std::string& scenePath) override;

    // The records, for inspection.
    const AssetBundleRuntimeInfo* FindBundle(const std::string& name) const;
    bool IsSceneLocked(const std::string& scenePath) const;

private:
    SceneRuntimeInfo* FindScene(const std::string& key) const;
    void LockScene(SceneRuntimeInfo* sceneInfo);
    void UnlockScene(SceneRuntimeInfo* sceneInfo);
    void BuildLockedBundlesSet(AssetBundleDependencyResolver::Set& result);

    std::shared_ptr<IAssetBundleRuntimePathResolver> _pathResolver;
    std::map<std::string, std::unique_ptr<SceneRuntimeInfo>> _scenes;
    std::map<std::string, std::unique_ptr<AssetBundleRuntimeInfo>> _bundles;
    AssetBundleDependencyResolver _dependencyResolver;
    // In locking order, each once.
    std::vector<SceneRuntimeInfo*> _lockedScenes;
    AssetBundleDependencyResolver::Stack _dependenciesStack;
    AssetBundleDependencyResolver::Set _lockedSet;
    std::vector<AssetBundleRuntimeInfo*> _unloadList;
    std::vector<SceneRuntimeInfo*> _unloadScenes;
};

} // namespace Halvo::Download::AssetBundleRuntime
