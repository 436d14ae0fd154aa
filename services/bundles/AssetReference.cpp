/*
 * Records who uses an asset, adding each user once, and lets one package claim it.
 */
#include "services/bundles/AssetReference.h"

#include <algorithm>

namespace Halvo::ContentPackages {

namespace {

// A repeat is dropped so that list sizes count distinct users;
// ContentPackageReferences::SortAssets reads a size of one as "used by this package only".
template <class T> void AddOnce(std::vector<T>& list, const T& item) {
    if (std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}

} // namespace

void AssetReference::AddScene(const SceneReference& scene) {
    AddOnce(_usedInScenes, scene);
}

void AssetReference::AddPackage(const ContentPackage* package) {
    AddOnce(_usedInPackages, package);
}

void AssetReference::AddBundle(const CustomAssetBundle* bundle) {
    AddOnce(_usedInCustomBundle, bundle);
}

void AssetReference::Mark(const ContentPackage* package) {
    if (!_masterPackage)
        _masterPackage = package;
}

} // namespace Halvo::ContentPackages
