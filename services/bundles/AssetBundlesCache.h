#pragma once

#include "platform/engine/Task.h"
#include "services/download/DownloadManifest.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Halvo::Download {

enum class BundleStatus { None = 0, BuildIn = 1, Downloaded = 2 };

// One package's load state in AssetBundlesCache.
class AssetBundleCache {
public:
    explicit AssetBundleCache(std::string name)
        : _name(std::move(name)) {}

    const std::string& name() const { return _name; }
    const std::string& path() const { return _path; }
    BundleStatus status() const { return _status; }
    const std::vector<std::string>& dependencies() const { return _dependencies; }
    bool isLoaded() const { return _isLoaded; }
    void SetLoaded(bool loaded) { _isLoaded = loaded; }

private:
    std::string _name;
    std::string _path;
    bool _isLoaded = false;
    BundleStatus _status = BundleStatus::None;
    std::vector<std::string> _dependencies;
};

// An early per-package load-state table over a manifest's scene lists. Nothing in the game uses it (scenes'
// packages are loaded by AssetBundlesBroker), so it stays as small as it was drawn up: records carry no path,
// status or dependencies, "loading" only marks a record, and the availability and scene operations do nothing.
class AssetBundlesCache {
public:
    // Throws std::invalid_argument when two scene entries name the same package. A scene listed by two packages
    // belongs to the first.
    AssetBundlesCache(const DownloadManifest& manifest, std::vector<std::string> customBundles);

    Engine::Task<> LoadCustomBundles();
    // Its dependencies first, then marks it loaded; a name without a record does nothing.
    Engine::Task<> LoadBundle(std::string bundleName);
    Engine::Task<> BuildBundleDependencies(std::string bundleName);
    Engine::Task<> LoadBundlesForScene(std::string scenePath);
    bool IsBundleAvailable(const std::string& bundleName) const;
    bool IsBundleLoaded(const std::string& bundleName) const;

    // The record holding a scene, or nullptr.
    const AssetBundleCache* FindSceneBundle(const std::string& scenePath) const;
    const AssetBundleCache* FindBundle(const std::string& bundleName) const;

private:
    std::vector<std::string> _customBundles;
    std::map<std::string, AssetBundleCache*> _scenesToBundle;
    std::map<std::string, std::unique_ptr<AssetBundleCache>> _nameToBundle;
};

} // namespace Halvo::Download
