/*
 * Splits a package's assets into own and shared ones, lets the package claim them, and writes the
 * results as text reports. SortAssets fills the two lists and MarkAssets sets the masters; the Get
 * lists and SaveReport combine both, so they come last. The asset references are shared between
 * packages, so one package's claim shows in another's lists.
 */
#include "services/bundles/ContentPackageReferences.h"

#include "platform/runtime/AtomicFile.h"

#include <system_error>

namespace Halvo::ContentPackages {

namespace {

void SetName(std::optional<std::string>& field, const std::string& name, bool enabled) {
    field = enabled ? std::optional<std::string>(name) : std::nullopt;
}

bool WriteList(const std::filesystem::path& file, const std::vector<AssetReference*>& references, std::string& error) {
    std::string text;
    for (const AssetReference* reference : references)
        text += reference->assetInfo().path + "\n";
    std::error_code code;
    // The outcome isn't checked here; the write that follows decides success and supplies the
    // reason.
    std::filesystem::create_directories(file.parent_path(), code);
    if (auto written = Runtime::AtomicFile::WriteAll(file, text); !written.Ok()) {
        error = file.string() + ": can't be written: " + written.message();
        return false;
    }
    return true;
}

// Keeps the references whose master is this package, replacing what the result held. An asset
// shared by A and B and claimed by A shows up in A's shared list and not in B's, so it is listed
// once.
void FilterMastered(const std::vector<AssetReference*>& from, const ContentPackage* package,
                    std::vector<AssetReference*>& result) {
    result.clear();
    for (AssetReference* reference : from)
        if (reference->masterPackage() == package)
            result.push_back(reference);
}

} // namespace

void ContentPackageReferences::SetScenesBundle(const std::string& name, bool enabled) {
    SetName(scenesBundleName, name, enabled);
}

void ContentPackageReferences::SetAssetsBundle(const std::string& name, bool enabled) {
    SetName(assetsBundleName, name, enabled);
}

void ContentPackageReferences::SetSharedBundle(const std::string& name, bool enabled) {
    SetName(sharedBundleName, name, enabled);
}

void ContentPackageReferences::GetAllAssetBundles(std::vector<std::string>& list) const {
    list.clear();
    // A name that is set but empty is skipped like an absent one.
    for (const auto* name : {&scenesBundleName, &assetsBundleName, &sharedBundleName})
        if (*name && !(*name)->empty())
            list.push_back(**name);
}

// Every package's use must be recorded on the references before this runs, as the split rests on
// the user count: one user makes an asset own, two make it shared. The lists are rebuilt from
// scratch, so it can run again.
void ContentPackageReferences::SortAssets() {
    ownReferences.clear();
    sharedReferences.clear();
    for (AssetReference* reference : assetReferences) {
        if (!reference->usedInCustomBundle().empty())
            continue;
        (reference->usedInPackages().size() == 1 ? ownReferences : sharedReferences).push_back(reference);
    }
}

// The first claim stays, so the order in which packages run this decides who becomes master of a
// shared asset.
void ContentPackageReferences::MarkAssets() {
    for (AssetReference* reference : assetReferences)
        reference->Mark(contentPackage);
}

void ContentPackageReferences::GetOwnList(std::vector<AssetReference*>& result) const {
    FilterMastered(ownReferences, contentPackage, result);
}

void ContentPackageReferences::GetSharedList(std::vector<AssetReference*>& result) const {
    FilterMastered(sharedReferences, contentPackage, result);
}

bool ContentPackageReferences::SaveReport(const std::filesystem::path& folder, std::string& error) const {
    std::vector<AssetReference*> list;
    GetOwnList(list);
    if (!WriteList(folder / (contentPackage->name() + ".txt"), list, error))
        return false;
    // Reusing the list is fine because the call clears it first.
    GetSharedList(list);
    return WriteList(folder / (contentPackage->name() + "-shared.txt"), list, error);
}

bool CustomBundleReferences::SaveReport(const std::filesystem::path& folder, std::string& error) const {
    return WriteList(folder / (bundle->name() + ".txt"), assetReferences, error);
}

} // namespace Halvo::ContentPackages
