#pragma once

#include "services/bundles/AssetReference.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Halvo::ContentPackages {

// The assets one content package uses (not owned: SetAssetBundlesResponse owns them), split into its own and
// the shared ones, and the names of its bundles.
class ContentPackageReferences {
public:
    explicit ContentPackageReferences(const ContentPackage* contentPackage)
        : contentPackage(contentPackage) {}

    // Each keeps the name when enabled, else none.
    void SetScenesBundle(const std::string& name, bool enabled);
    void SetAssetsBundle(const std::string& name, bool enabled);
    void SetSharedBundle(const std::string& name, bool enabled);
    // The scenes, assets and shared bundle names, in that order, skipping absent ones.
    void GetAllAssetBundles(std::vector<std::string>& list) const;
    // Own: used by this package only; shared: by several. References in a custom bundle are neither.
    void SortAssets();
    // Claims every reference no package claimed yet.
    void MarkAssets();
    // The own (shared) references this package is master of.
    void GetOwnList(std::vector<AssetReference*>& result) const;
    void GetSharedList(std::vector<AssetReference*>& result) const;
    // "<folder>/<package>.txt" (own asset paths) and "<folder>/<package>-shared.txt" (shared ones), a path a
    // line. False with the reason when a file can't be written.
    bool SaveReport(const std::filesystem::path& folder, std::string& error) const;

    const ContentPackage* contentPackage;
    std::vector<AssetReference*> assetReferences;
    std::vector<AssetReference*> ownReferences;
    std::vector<AssetReference*> sharedReferences;
    std::optional<std::string> sharedBundleName;
    std::optional<std::string> assetsBundleName;
    std::optional<std::string> scenesBundleName;
};

// The assets of one custom bundle.
class CustomBundleReferences {
public:
    explicit CustomBundleReferences(const CustomAssetBundle* bundle)
        : bundle(bundle) {}

    // "<folder>/<bundle>.txt": every asset path, a line.
    bool SaveReport(const std::filesystem::path& folder, std::string& error) const;

    const CustomAssetBundle* bundle;
    std::vector<AssetReference*> assetReferences;
};

// What sorting the content's assets into bundles gives: every reference (owned here, by asset path), each
// package's and custom bundle's references, and the packages each package needs for its shared assets.
struct SetAssetBundlesResponse {
    std::map<std::string, std::unique_ptr<AssetReference>> allReferences;
    std::map<const ContentPackage*, ContentPackageReferences> packagesReferences;
    std::map<const CustomAssetBundle*, CustomBundleReferences> bundlesReferences;
    std::map<const ContentPackage*, std::set<const ContentPackage*>> dependencyMap;
};

} // namespace Halvo::ContentPackages
