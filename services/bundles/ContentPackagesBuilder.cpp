/*
 * Turns a content folder into a plan of named bundles, then writes that plan to disk.
 * SetAssetBundles reads the folder, gives each selected scene to one package, marks in _response
 * which packages and custom bundles use an asset, and lets PlanBundles turn those marks into
 * _bundles. Write packs _bundles with text read through _content, builds the manifest from them
 * and takes the reports from _response, so it should follow only a SetAssetBundles call that
 * returned true. The marks refer to packages and custom bundles by address, so the configuration
 * must not be reloaded between the two calls.
 */
#include "services/bundles/ContentPackagesBuilder.h"

#include "platform/bundles/PackageWriter.h"
#include "services/download/Md5Helper.h"

#include <algorithm>
#include <deque>
#include <set>
#include <system_error>

namespace Halvo::ContentPackages {

namespace {

namespace fs = std::filesystem;

// Compared exactly with the configured name, so a bundle called "Default" gets only its own
// folder.
constexpr const char* DefaultBundle = "default";

// Keeps the order of first appearance, which a std::set would lose.
template <class T> void AddOnce(std::vector<T>& list, const T& item) {
    if (std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}

std::vector<std::string> PathsOf(const std::vector<AssetReference*>& references) {
    std::vector<std::string> paths;
    for (const AssetReference* reference : references)
        paths.push_back(reference->assetInfo().path);
    return paths;
}

} // namespace

ContentPackagesBuilder::ContentPackagesBuilder(const ContentPackagesConfig& config, IContentPackagesProgress& progress)
    : _config(config)
    , _progress(progress) {}

void ContentPackagesBuilder::AddGeneratedFile(std::string relativePath, std::string text) {
    _generated.insert_or_assign(std::move(relativePath), std::move(text));
}

bool ContentPackagesBuilder::SetAssetBundles(const fs::path& contentFolder, std::string& error) {
    // A second call starts over. This frees the earlier AssetReference objects, so pointers kept
    // from response() dangle; _generated stays and is read again.
    _response = {};
    _bundles.clear();
    if (_config.packMode() == PackMode::None) {
        error = "the content packages config has no pack mode: choose SeparateScenes or ScenesWithAssets";
        return false;
    }
    // The keys are addresses inside one vector, so walking the map follows the configuration's
    // order. AddPackage therefore sees the earlier package first, and "first" decides whose shared
    // bundle gets a shared asset.
    std::map<const ContentPackage*, std::vector<std::string>> selected;
    // Read has to come first, since SelectScenes looks scenes up in _content.
    if (!_content.Read(contentFolder, error, _generated) || !SelectScenes(selected, error))
        return false;
    for (const auto& path : _content.untyped())
        _progress.Report("Skipped", path + ": no \"$type\", left in the app's content", 0.0f);
    for (const auto& [package, scenes] : selected)
        for (const auto& scenePath : scenes)
            for (const auto& assetPath : _content.AssetsUsedBy(_content.scenes().at(scenePath))) {
                AssetReference& reference = Reference(assetPath);
                reference.AddScene({scenePath});
                reference.AddPackage(package);
            }
    std::set<std::string> packed;
    for (const auto& [package, scenes] : selected)
        packed.insert(scenes.begin(), scenes.end());
    // Needs the package marks made above: the default bundle recognises leftover files by an empty
    // usedInPackages().
    AssignCustomBundles(packed);
    return PlanBundles(selected, error);
}

// Walks the packages in configuration order, explicit scenes before filter matches, and the first
// package to name a scene owns it. If A lists s/one and a later B filters on s/, B fails on s/one
// unless it ignores previous packages; then it takes only the rest of s/. With B first, A's
// explicit entry is an error whatever B's flag says.
bool ContentPackagesBuilder::SelectScenes(std::map<const ContentPackage*, std::vector<std::string>>& selected,
                                          std::string& error) const {
    std::map<std::string, const ContentPackage*> owner;
    for (const ContentPackage& package : _config.contentPackages()) {
        if (!package.enabled())
            continue;
        // Makes an entry even when no scene follows; PlanBundles skips such a package.
        auto& scenes = selected[&package];
        auto take = [&](const std::string& path, bool byFilter) {
            // try_emplace leaves an existing owner in place, so found->second is the package that
            // came first. A scene that one package both lists and filters passes and is added
            // once.
            auto [found, added] = owner.try_emplace(path, &package);
            if (added || found->second == &package) {
                AddOnce(scenes, path);
                return true;
            }
            // True means "carry on" here, not "taken": the scene stays with its earlier owner.
            if (byFilter && package.filter().ignorePreviousPackages())
                return true;
            error = "the scene " + path + " is in the packages '" + found->second->name() + "' and '" + package.name() +
                    "'; a scene can be in one package only";
            return false;
        };
        for (const auto& path : package.GetScenesPathArray()) {
            // Only listed paths need this check, because filter matches come from scenes() itself.
            // Without it the later scenes().at() would throw.
            if (!_content.scenes().contains(path)) {
                error = "the package '" + package.name() + "' lists the scene " + path + ", which the content lacks";
                return false;
            }
            if (!take(path, false))
                return false;
        }
        if (package.filter().enabled())
            for (const auto& [path, scene] : _content.scenes())
                if (path.starts_with(package.filter().startWith()) && !take(path, true))
                    return false;
    }
    return true;
}

// Finds or creates the single record of an asset, so marks from scenes, packages and custom
// bundles gather in one object. _response.allReferences owns the records and the other lists hold
// plain pointers to them. A path that is not among the content's assets makes at() throw
// std::out_of_range.
AssetReference& ContentPackagesBuilder::Reference(const std::string& path) {
    auto& slot = _response.allReferences[path];
    if (!slot)
        slot = std::make_unique<AssetReference>(_content.assets().at(path).info);
    return *slot;
}

void ContentPackagesBuilder::AssignCustomBundles(const std::set<std::string>& packed) {
    const CustomAssetBundle* catchAll = nullptr;
    for (const CustomAssetBundle& bundle : _config.customBundles()) {
        // The entry is made even for a bundle that gets no files, because PlanBundles fetches it
        // with at().
        auto& references = _response.bundlesReferences.try_emplace(&bundle, &bundle).first->second;
        if (bundle.name() == DefaultBundle)
            catchAll = &bundle;
        // The added slash makes the whole folder name count: "ui" takes "ui/a" but not "uikit/a".
        for (const auto& [path, asset] : _content.assets())
            if (path.starts_with(bundle.name() + "/")) {
                AssetReference& reference = Reference(path);
                reference.AddBundle(&bundle);
                references.assetReferences.push_back(&reference);
            }
    }
    // Without a default bundle, files that no package or custom folder claims go into no bundle.
    if (!catchAll)
        return;
    // What the scenes left in the app use must stay reachable without any package but the default one.
    std::set<std::string> usedInApp;
    for (const auto& [scenePath, scene] : _content.scenes())
        if (!packed.contains(scenePath))
            for (const auto& path : _content.AssetsUsedBy(scene))
                usedInApp.insert(path);
    auto& references = _response.bundlesReferences.at(catchAll);
    for (const auto& [path, asset] : _content.assets()) {
        AssetReference& reference = Reference(path);
        // The first test skips files already placed by folder, the default bundle's own among
        // them, which would otherwise be listed twice. An asset used both by a packed scene and by
        // one left in the app still gets in through usedInApp.
        if (reference.usedInCustomBundle().empty() &&
            (reference.usedInPackages().empty() || usedInApp.contains(path))) {
            reference.AddBundle(catchAll);
            references.assetReferences.push_back(&reference);
        }
    }
    // The folder pass and the leftover pass each add in path order, but one after the other:
    // "default/x" would stand before "a/y" without this sort.
    std::sort(
        references.assetReferences.begin(), references.assetReferences.end(),
        [](const AssetReference* a, const AssetReference* b) { return a->assetInfo().path < b->assetInfo().path; });
}

bool ContentPackagesBuilder::PlanBundles(const std::map<const ContentPackage*, std::vector<std::string>>& selected,
                                         std::string& error) {
    std::vector<ContentPackageReferences*> packages;
    for (const ContentPackage& package : _config.contentPackages()) {
        const auto scenes = selected.find(&package);
        if (scenes == selected.end() || scenes->second.empty())
            continue;
        // The pointer stored below stays valid while later packages are added, since a map's
        // entries keep their address.
        auto& references = _response.packagesReferences.try_emplace(&package, &package).first->second;
        for (const auto& [path, reference] : _response.allReferences)
            if (std::find(reference->usedInPackages().begin(), reference->usedInPackages().end(), &package) !=
                reference->usedInPackages().end())
                references.assetReferences.push_back(reference.get());
        references.SortAssets();
        packages.push_back(&references);
    }
    for (ContentPackageReferences* references : packages)
        references->MarkAssets();

    // Custom bundles are planned without scenes or dependencies, and even when they have no files.
    for (const CustomAssetBundle& bundle : _config.customBundles())
        _bundles.push_back({bundle.name(),
                            bundle.bundleType(),
                            PathsOf(_response.bundlesReferences.at(&bundle).assetReferences),
                            {},
                            {}});
    const bool separate = _config.packMode() == PackMode::SeparateScenes;
    for (ContentPackageReferences* references : packages) {
        const ContentPackage& package = *references->contentPackage;
        std::vector<AssetReference*> own, shared;
        references->GetOwnList(own);
        references->GetSharedList(shared);
        references->SetScenesBundle(package.name() + _config.sceneBundle(), true);
        // Without SeparateScenes, or with no own assets, the asset bundle name stays unset and the
        // own files go into the scene bundle.
        references->SetAssetsBundle(package.name() + _config.assetBundle(), separate && !own.empty());
        references->SetSharedBundle(package.name() + _config.sharedBundle(), !shared.empty());
        // The package's own shared bundle is left out here because PackageDependencies adds it
        // separately.
        for (AssetReference* reference : references->sharedReferences)
            if (reference->masterPackage() != &package)
                _response.dependencyMap[&package].insert(reference->masterPackage());
        // With the default suffixes, own assets of a package "forest" are recorded under
        // "forest_asset" if it has that bundle and under "forest_scenes" otherwise.
        for (AssetReference* reference : own)
            reference->AddPackagesBundle(references->assetsBundleName.value_or(*references->scenesBundleName));
        for (AssetReference* reference : shared)
            reference->AddPackagesBundle(*references->sharedBundleName);
    }
    // A second loop is needed because PackageDependencies reads the shared bundle names of other
    // packages, so the loop above must have set them all.
    for (ContentPackageReferences* references : packages) {
        const ContentPackage& package = *references->contentPackage;
        std::vector<AssetReference*> own, shared;
        references->GetOwnList(own);
        references->GetSharedList(shared);
        // Scenes are kept twice: by asset path for the manifest and, in files, by their path in
        // the content folder for packing.
        Bundle scenes{*references->scenesBundleName, package.bundleType(), {}, selected.at(&package), {}};
        for (const auto& scene : scenes.scenes)
            scenes.files.push_back(_content.scenes().at(scene).relativePath);
        if (references->assetsBundleName)
            _bundles.push_back({*references->assetsBundleName, package.bundleType(), PathsOf(own), {}, {}});
        else
            for (const auto& path : PathsOf(own))
                scenes.files.push_back(path);
        if (references->sharedBundleName)
            _bundles.push_back({*references->sharedBundleName, package.bundleType(), PathsOf(shared), {}, {}});
        scenes.dependencies = PackageDependencies(*references);
        _bundles.push_back(std::move(scenes));
    }
    std::set<std::string> names;
    for (const Bundle& bundle : _bundles) {
        // Write records only whether the type is BuildIn, so None would pass silently for a bundle
        // that is not built in.
        if (bundle.type == BundleType::None) {
            error = "the bundle '" + bundle.name + "' has no bundle type: choose BuildIn or Remote";
            return false;
        }
        // The name is both the output file name and the key AllDependencies searches by. A custom
        // bundle "forest_shared" would collide with the shared bundle of a package "forest".
        if (!names.insert(bundle.name).second) {
            error = "two bundles are named '" + bundle.name + "'";
            return false;
        }
    }
    return true;
}

// Collects direct dependencies only: the package's own asset and shared bundles, then its masters'
// shared bundles, then custom bundles in configuration order.
std::vector<std::string> ContentPackagesBuilder::PackageDependencies(const ContentPackageReferences& references) const {
    std::vector<std::string> dependencies;
    if (references.assetsBundleName)
        dependencies.push_back(*references.assetsBundleName);
    if (references.sharedBundleName)
        dependencies.push_back(*references.sharedBundleName);
    // The dereference relies on each master having a shared bundle name, which PlanBundles sets
    // when the master's shared list is not empty.
    if (auto needed = _response.dependencyMap.find(references.contentPackage); needed != _response.dependencyMap.end())
        for (const ContentPackage* master : needed->second)
            AddOnce(dependencies, *_response.packagesReferences.at(master).sharedBundleName);
    for (const CustomAssetBundle& bundle : _config.customBundles())
        for (const AssetReference* reference : references.assetReferences)
            if (std::find(reference->usedInCustomBundle().begin(), reference->usedInCustomBundle().end(), &bundle) !=
                reference->usedInCustomBundle().end()) {
                AddOnce(dependencies, bundle.name());
                // One asset is enough to need the whole bundle.
                break;
            }
    return dependencies;
}

bool ContentPackagesBuilder::Write(const fs::path& outputFolder, const fs::path& reportsFolder,
                                   std::vector<std::string> versions, std::string& error) {
    std::vector<Download::DownloadFileInfo> files;
    std::vector<Download::DownloadFileDependencies> dependencies;
    std::vector<Download::DownloadFileScenes> scenes;
    for (std::size_t i = 0; i < _bundles.size(); ++i) {
        const Bundle& bundle = _bundles[i];
        // The fraction counts bundles already finished: four bundles report 0, 0.25, 0.5 and 0.75,
        // and the manifest reports 1.
        _progress.Report("Packing", bundle.name, static_cast<float>(i) / static_cast<float>(_bundles.size()));
        if (!WriteBundle(bundle, outputFolder, error))
            return false;
        const fs::path file = outputFolder / bundle.name;
        // Hash and size are taken from the file on disk, so the manifest describes what was really
        // written.
        const auto hash = Download::Md5Helper::GetFileHash(file);
        std::error_code code;
        // This overload reports failure through code instead of throwing; the size means nothing
        // until code has been checked.
        const auto size = fs::file_size(file, code);
        if (!hash || code) {
            error = file.string() + ": can't be read back";
            return false;
        }
        files.emplace_back(bundle.name, *hash, "", 0, static_cast<std::int64_t>(size));
        dependencies.emplace_back(bundle.name, bundle.type == BundleType::BuildIn, bundle.dependencies,
                                  AllDependencies(bundle.name));
        if (!bundle.scenes.empty())
            scenes.emplace_back(bundle.name, bundle.scenes);
    }
    // Built only after every bundle is written, so a failed bundle leaves no new manifest behind.
    // manifest() returns this one even if saving it fails.
    _manifest =
        Download::DownloadManifest(std::move(versions), std::move(files), std::move(dependencies), std::move(scenes));
    if (auto saved = _manifest.SaveFile(outputFolder / ManifestName); !saved.Ok()) {
        error = (outputFolder / ManifestName).string() + ": can't be written: " + saved.message();
        return false;
    }
    for (const auto& [package, references] : _response.packagesReferences)
        if (!references.SaveReport(reportsFolder, error))
            return false;
    for (const auto& [bundle, references] : _response.bundlesReferences)
        if (!references.SaveReport(reportsFolder, error))
            return false;
    _progress.Report("Packing", ManifestName, 1.0f);
    return true;
}

// The same dependency list goes into the package and into the manifest. The first unreadable or
// refused file ends the work before anything is written for this bundle.
bool ContentPackagesBuilder::WriteBundle(const Bundle& bundle, const fs::path& outputFolder, std::string& error) {
    Engine::PackageWriter writer(bundle.name);
    for (const auto& dependency : bundle.dependencies)
        writer.AddDependency(dependency);
    for (const auto& path : bundle.files) {
        const auto text = _content.ReadText(path);
        if (!text) {
            error = (_content.folder() / path).string() + ": can't be read";
            return false;
        }
        if (!writer.AddFile(path, Runtime::Bytes(text->begin(), text->end()), error))
            return false;
    }
    return writer.Write(outputFolder / bundle.name, error);
}

// Walks the dependencies breadth first; the result list doubles as the visited list, so repeats
// and cycles end. Every dependency must name a planned bundle, as the search result is used
// unchecked. PlanBundles gives dependencies to scene bundles only and none of them names a scene
// bundle, so the result equals the direct list.
std::vector<std::string> ContentPackagesBuilder::AllDependencies(const std::string& name) const {
    std::vector<std::string> all;
    std::deque<std::string> queue{name};
    for (; !queue.empty(); queue.pop_front()) {
        const auto bundle =
            std::find_if(_bundles.begin(), _bundles.end(), [&](const Bundle& b) { return b.name == queue.front(); });
        for (const auto& dependency : bundle->dependencies)
            if (dependency != name && std::find(all.begin(), all.end(), dependency) == all.end()) {
                all.push_back(dependency);
                queue.push_back(dependency);
            }
    }
    return all;
}

} // namespace Halvo::ContentPackages
