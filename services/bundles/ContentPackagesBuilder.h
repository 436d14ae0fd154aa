#pragma once

#include "services/bundles/ContentFolder.h"
#include "services/bundles/ContentPackageReferences.h"
#include "services/bundles/ContentPackagesConfig.h"
#include "services/bundles/IContentPackagesProgress.h"

#include "services/download/DownloadManifest.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace Halvo::ContentPackages {

// The packer (tools/pack): cuts a content folder into the configuration's bundles and writes them with their
// manifest, "files.manifest", as the download service and the bundle broker read it.
//
// Scenes: a package takes the scenes it lists and those its filter selects; a scene can be in one package only.
// Assets: a custom bundle takes the files under the folder of its name, "default" also every other file that no
// package's scene uses or that a scene left in the app uses; an asset the scenes of one package use is that package's
// own, one several packages use is shared and goes to the shared bundle of the first of them. A package's scene bundle
// depends on its asset and shared bundles, on the shared bundles of the packages it takes shared assets from and on the
// custom bundles it uses. Scenes no package takes are not packed: they stay in the app's content.
class ContentPackagesBuilder {
public:
    static constexpr const char* ManifestName = "files.manifest";

    // The configuration must outlive the builder: references point at its packages and bundles.
    ContentPackagesBuilder(const ContentPackagesConfig& config, IContentPackagesProgress& progress);

    // A file made at build time, packed as if it lay in the content folder at `relativePath` (an imported table
    // asset). Add it before SetAssetBundles; the folder must not hold a file of that path.
    void AddGeneratedFile(std::string relativePath, std::string text);
    // Reads the folder and sorts its assets into bundles (response()). False with the reason.
    bool SetAssetBundles(const std::filesystem::path& contentFolder, std::string& error);
    // Writes every bundle and the manifest (with these bucket versions) into `outputFolder`, and the reports
    // into `reportsFolder`. Run SetAssetBundles first. False with the reason; files written before stay.
    bool Write(const std::filesystem::path& outputFolder, const std::filesystem::path& reportsFolder,
               std::vector<std::string> versions, std::string& error);

    const SetAssetBundlesResponse& response() const { return _response; }
    const Download::DownloadManifest& manifest() const { return _manifest; }

private:
    struct Bundle {
        std::string name;
        BundleType type = BundleType::None;
        std::vector<std::string> files;  // paths in the content folder
        std::vector<std::string> scenes; // asset paths
        std::vector<std::string> dependencies;
    };

    bool SelectScenes(std::map<const ContentPackage*, std::vector<std::string>>& selected, std::string& error) const;
    AssetReference& Reference(const std::string& path);
    void AssignCustomBundles(const std::set<std::string>& packedScenes);
    bool PlanBundles(const std::map<const ContentPackage*, std::vector<std::string>>& selected, std::string& error);
    std::vector<std::string> PackageDependencies(const ContentPackageReferences& references) const;
    bool WriteBundle(const Bundle& bundle, const std::filesystem::path& outputFolder, std::string& error);
    std::vector<std::string> AllDependencies(const std::string& name) const;

    const ContentPackagesConfig& _config;
    IContentPackagesProgress& _progress;
    ContentFolder _content;
    std::map<std::string, std::string> _generated;
    SetAssetBundlesResponse _response;
    std::vector<Bundle> _bundles;
    Download::DownloadManifest _manifest;
};

} // namespace Halvo::ContentPackages
