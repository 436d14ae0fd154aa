#pragma once

#include "services/bundles/ContentPackage.h"

#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Halvo::ContentPackages {

// The packer's configuration: the content packages and custom bundles to build and how bundles are named. A
// package's bundles are its name followed by `sceneBundle`, `assetBundle` or `sharedBundle`.
class ContentPackagesConfig : public Engine::DataAsset {
public:
    // Reads the asset file; false with the reason (nothing logged).
    bool LoadFile(const std::filesystem::path& file, std::string& error);

    PackMode packMode() const { return _packMode; }
    const std::string& sceneBundle() const { return _sceneBundle; }
    const std::string& assetBundle() const { return _assetBundle; }
    const std::string& sharedBundle() const { return _sharedBundle; }
    const std::string& bundlesLocalPath() const { return _bundlesLocalPath; }
    const std::vector<CustomAssetBundle>& customBundles() const { return _customBundles; }
    const std::vector<ContentPackage>& contentPackages() const { return _contentPackages; }

    HALVO_FIELDS(ContentPackagesConfig, HALVO_FIELD(_packMode, "_packMode"), HALVO_FIELD(_sceneBundle, "_sceneBundle"),
                 HALVO_FIELD(_assetBundle, "_assetBundle"), HALVO_FIELD(_sharedBundle, "_sharedBundle"),
                 HALVO_FIELD(_bundlesLocalPath, "_bundlesLocalPath"), HALVO_FIELD(_customBundles, "_customBundles"),
                 HALVO_FIELD(_contentPackages, "_contentPackages"))

private:
    PackMode _packMode = PackMode::ScenesWithAssets;
    std::string _sceneBundle = "_scenes";
    std::string _assetBundle = "_asset";
    std::string _sharedBundle = "_shared";
    std::string _bundlesLocalPath = "../../../Quarnel";
    std::vector<CustomAssetBundle> _customBundles;
    std::vector<ContentPackage> _contentPackages;
};

} // namespace Halvo::ContentPackages
