/*
 * Builds a table of package records from the manifest's scene lists and marks records as loaded.
 * The constructor fills two maps: one owns each record by package name, the other points from a
 * scene path into the first. Loading and the Find lookups then work on those same records.
 */
#include "services/bundles/AssetBundlesCache.h"

#include <stdexcept>

namespace Halvo::Download {

AssetBundlesCache::AssetBundlesCache(const DownloadManifest& manifest, std::vector<std::string> customBundles)
    : _customBundles(std::move(customBundles)) {
    for (const auto& entry : manifest.scenes()) {
        auto [found, added] = _nameToBundle.try_emplace(entry.name(), std::make_unique<AssetBundleCache>(entry.name()));
        if (!added)
            throw std::invalid_argument("AssetBundlesCache: two scene entries name the package '" + entry.name() + "'");
        // The scene map holds raw pointers, which stay valid because each record is a heap object
        // owned by the name map, and nothing here erases from it.
        for (const auto& path : entry.scenes())
            _scenesToBundle.try_emplace(path, found->second.get());
    }
}

Engine::Task<> AssetBundlesCache::LoadCustomBundles() {
    for (const auto& name : _customBundles)
        co_await LoadBundle(name);
}

// Calls itself for each dependency before marking the record, so a package is never marked ahead
// of what it needs. The name is taken by value so the coroutine keeps its own copy while
// suspended.
Engine::Task<> AssetBundlesCache::LoadBundle(std::string bundleName) {
    const auto found = _nameToBundle.find(bundleName);
    if (found == _nameToBundle.end())
        co_return;
    AssetBundleCache& record = *found->second;
    for (const auto& dependency : record.dependencies())
        co_await LoadBundle(dependency);
    if (!record.isLoaded())
        record.SetLoaded(true);
}

Engine::Task<> AssetBundlesCache::BuildBundleDependencies(std::string) {
    co_return;
}

Engine::Task<> AssetBundlesCache::LoadBundlesForScene(std::string) {
    co_return;
}

bool AssetBundlesCache::IsBundleAvailable(const std::string&) const {
    return false;
}

bool AssetBundlesCache::IsBundleLoaded(const std::string&) const {
    return false;
}

const AssetBundleCache* AssetBundlesCache::FindSceneBundle(const std::string& scenePath) const {
    const auto found = _scenesToBundle.find(scenePath);
    return found == _scenesToBundle.end() ? nullptr : found->second;
}

const AssetBundleCache* AssetBundlesCache::FindBundle(const std::string& bundleName) const {
    const auto found = _nameToBundle.find(bundleName);
    return found == _nameToBundle.end() ? nullptr : found->second.get();
}

} // namespace Halvo::Download
