#pragma once

#include "services/bundles/ContentPackage.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Halvo::ContentPackages {

// One content file: its path in the content folder and its asset type name ("Template", "TextAsset", a data
// asset's "$type").
struct AssetInfo {
    std::string path;
    std::string type;

    bool operator==(const AssetInfo&) const = default;
};

// Who uses one asset, and the package it is assigned to. Packages and bundles are the configuration's objects,
// compared by identity.
class AssetReference {
public:
    explicit AssetReference(AssetInfo assetInfo)
        : _assetInfo(std::move(assetInfo)) {}

    const AssetInfo& assetInfo() const { return _assetInfo; }
    const std::vector<SceneReference>& usedInScenes() const { return _usedInScenes; }
    const std::vector<const ContentPackage*>& usedInPackages() const { return _usedInPackages; }
    const std::vector<const CustomAssetBundle*>& usedInCustomBundle() const { return _usedInCustomBundle; }
    // The package bundles that hold the asset.
    const std::set<std::string>& usedInPackagesBundles() const { return _usedInPackagesBundles; }
    const ContentPackage* masterPackage() const { return _masterPackage; }

    // Each adds once: a scene by path, a package or bundle by identity.
    void AddScene(const SceneReference& scene);
    void AddPackage(const ContentPackage* package);
    void AddBundle(const CustomAssetBundle* bundle);
    void AddPackagesBundle(const std::string& bundleName) { _usedInPackagesBundles.insert(bundleName); }
    // The first package to claim the asset keeps it.
    void Mark(const ContentPackage* package);

private:
    AssetInfo _assetInfo;
    std::vector<SceneReference> _usedInScenes;
    std::vector<const ContentPackage*> _usedInPackages;
    std::vector<const CustomAssetBundle*> _usedInCustomBundle;
    std::set<std::string> _usedInPackagesBundles;
    const ContentPackage* _masterPackage = nullptr;
};

// The assets packed into one bundle, by path; the first entry of a path stays.
struct PackedAssets {
    std::string path;
    std::map<std::string, AssetInfo> assets;

    void Add(const std::string& assetPath, const AssetInfo& info) { assets.try_emplace(assetPath, info); }
};

} // namespace Halvo::ContentPackages
