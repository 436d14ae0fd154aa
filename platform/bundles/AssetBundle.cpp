/*
 * Loads content packages from zip files, keeps them in one process-wide list and hands out their
 * assets and scenes. TryLoadFromFile opens the zip, reads and checks its index and adds the
 * package to the list, which owns it; callers get plain pointers. Assets are read on first request
 * and cached in the package by name. Unload takes the package off the list and destroys it, either
 * with its assets or after moving them to a list of kept objects. The async variants run the same
 * loads on a later frame and then complete their request.
 */
#include "platform/bundles/AssetBundle.h"

#include "platform/bundles/ZipReader.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneBuilder.h"
#include "platform/engine/SceneFile.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// An object in kept belongs to no package any more and stays there until
// UnloadAllAssetBundles(true).
struct Loaded {
    std::vector<std::unique_ptr<AssetBundle>> bundles;
    // Assets of packages unloaded without their objects.
    std::vector<std::unique_ptr<Object>> kept;
};

Loaded& TheLoaded() {
    static Loaded loaded;
    return loaded;
}

Runtime::Result<AssetBundle*, PackageStatus> Fail(PackageStatus status, const fs::path& file,
                                                  const std::string& reason) {
    return {status, file.string() + ": " + reason};
}

// Every entry the index names must be in the zip, so that a broken package fails when it is loaded.
bool CheckEntries(const PackageIndex& index, const Detail::ZipReader& archive, std::string& error) {
    for (const auto& [name, asset] : index.assets)
        if (!archive.Has(asset.entry)) {
            error = "assets." + name + ": no entry '" + asset.entry + "' in the package";
            return false;
        }
    for (const auto& [path, entry] : index.scenes)
        if (!archive.Has(entry)) {
            error = "scenes." + path + ": no entry '" + entry + "' in the package";
            return false;
        }
    return true;
}

// "units/soldier" gives "soldier"; a path without a slash comes back whole.
std::string LastPart(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A view of the bytes, not a copy: the buffer must outlive its use.
std::string_view AsText(const Runtime::Bytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace

// The base class is initialised before the members, so index.name is still intact when it is read;
// the index is moved last.
AssetBundle::AssetBundle(fs::path file, std::unique_ptr<Detail::ZipReader> archive, PackageIndex index)
    : Object(index.name)
    , _file(std::move(file))
    , _archive(std::move(archive))
    , _index(std::move(index)) {}

AssetBundle::~AssetBundle() = default;

AssetBundle* AssetBundle::LoadFromFile(const fs::path& file) {
    Runtime::Result<AssetBundle*, PackageStatus> loaded = TryLoadFromFile(file);
    if (!loaded.Ok()) {
        Runtime::Log::Error("AssetBundle.LoadFromFile: " + loaded.message());
        return nullptr;
    }
    return loaded.value();
}

Runtime::Result<AssetBundle*, PackageStatus> AssetBundle::TryLoadFromFile(const fs::path& file) {
    std::error_code code;
    // The error_code overload doesn't throw, so a path that can't be examined ends as NotFound
    // too.
    if (!fs::is_regular_file(file, code))
        return Fail(PackageStatus::NotFound, file, "no such file");
    std::string error;
    auto archive = Detail::ZipReader::Open(file, error);
    if (!archive)
        return Fail(PackageStatus::NotAPackage, file, error);
    const std::string indexEntry(PackageIndex::EntryName);
    Runtime::Bytes text;
    if (!archive->Has(indexEntry))
        return Fail(PackageStatus::BadIndex, file, "no " + indexEntry);
    PackageIndex index;
    // The order matters: each step uses what the one before it produced, and the first to fail
    // leaves its reason in error.
    if (!archive->Read(indexEntry, text, error) || !PackageIndex::Read(AsText(text), index, error) ||
        !CheckEntries(index, *archive, error))
        return Fail(PackageStatus::BadIndex, file, indexEntry + ": " + error);
    auto& bundles = TheLoaded().bundles;
    // The name in the index identifies a package, not its file: a second file carrying the same
    // name is refused. The name is known only once the index has been read.
    auto same = std::find_if(bundles.begin(), bundles.end(), [&](const auto& b) { return b->name() == index.name; });
    if (same != bundles.end())
        return Fail(PackageStatus::AlreadyLoaded, file,
                    "a content package named '" + index.name + "' is already loaded, from " + (*same)->file().string());
    bundles.push_back(std::unique_ptr<AssetBundle>(new AssetBundle(file, std::move(archive), std::move(index))));
    return bundles.back().get();
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const fs::path& file) {
    std::shared_ptr<AssetBundleCreateRequest> request(new AssetBundleCreateRequest());
    // Capturing the request keeps it alive until the load has run, even if the caller drops it.
    // The bundle is set before Complete, and is null after a failure, which LoadFromFile has
    // logged.
    Detail::RunOnLaterFrame([request, file] {
        request->_bundle = LoadFromFile(file);
        request->Complete();
    });
    return request;
}

std::vector<AssetBundle*> AssetBundle::GetAllLoadedAssetBundles() {
    std::vector<AssetBundle*> all;
    for (const auto& bundle : TheLoaded().bundles)
        all.push_back(bundle.get());
    return all;
}

void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects) {
    auto& loaded = TheLoaded();
    // Unload erases the package from this list, which is what ends the loop; the package loaded
    // last goes first.
    while (!loaded.bundles.empty())
        loaded.bundles.back()->Unload(unloadAllObjects);
    if (unloadAllObjects) {
        // The objects move to a local, so loaded.kept is already empty when they are destroyed at
        // the end of this block.
        auto kept = std::move(loaded.kept);
        loaded.kept.clear();
    }
}

bool AssetBundle::Contains(const std::string& name) const {
    return _index.assets.contains(name);
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const auto& [name, asset] : _index.assets)
        names.push_back(name);
    return names;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
    std::vector<std::string> paths;
    for (const auto& [path, entry] : _index.scenes)
        paths.push_back(path);
    return paths;
}

Object* AssetBundle::LoadAsset(const std::string& name, const AssetType& type) {
    std::string error;
    Object* asset = TryLoadAsset(name, type, error);
    if (!asset)
        Runtime::Log::Error("AssetBundle.LoadAsset: " + error);
    return asset;
}

Object* AssetBundle::TryLoadAsset(const std::string& name, const AssetType& type, std::string& error) {
    const std::string what = "asset '" + name + "' of type " + type.name + " in package '" + this->name() + "'";
    auto listed = _index.assets.find(name);
    if (listed == _index.assets.end()) {
        error = "package '" + this->name() + "' has no asset '" + name + "'";
        return nullptr;
    }
    const AssetType* stored = Resources::FindType(listed->second.type);
    if (!stored || stored->type != type.type) {
        error = what + ": the package lists it as " + (stored ? "" : "the unknown type ") + listed->second.type;
        return nullptr;
    }
    // Reached only after the type check above, so a request for the wrong type fails even when the
    // asset is cached.
    if (auto cached = _assets.find(name); cached != _assets.end())
        return cached->second.get();
    const std::string& entry = listed->second.entry;
    Runtime::Bytes bytes;
    if (std::string reason; !_archive->Read(entry, bytes, reason)) {
        error = what + " can't be read: " + Where(entry) + ": " + reason;
        return nullptr;
    }
    // If type.read below leads back here for the same name, the insert fails and the cycle ends:
    // when A needs B and B needs A, the second request for A gets this error. The mark is left in
    // place, since the outer call removes it.
    if (!_loading.insert(name).second) {
        error = what + " refers to itself";
        return nullptr;
    }
    std::string reason;
    std::unique_ptr<Object> asset;
    try {
        asset = type.read(bytes, Where(entry), reason);
    } catch (...) {
        // Without this, a read that threw would leave its mark, and later loads of the name would
        // be reported as referring to themselves.
        _loading.erase(name);
        throw;
    }
    _loading.erase(name);
    if (!asset) {
        error = what + " is broken: " + Where(entry) + ": " + reason;
        return nullptr;
    }
    asset->SetName(LastPart(name));
    // Only a successful read is cached, so a failed one is tried again on the next request. The
    // cache keeps ownership of the returned object.
    return _assets.insert_or_assign(name, std::move(asset)).first->second.get();
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(const std::string& name, const AssetType& type) {
    std::shared_ptr<AssetBundleRequest> request(new AssetBundleRequest());
    // The handle lets the callback notice that the package was unloaded in the meantime, where a
    // captured this would dangle. The request completes either way, without an asset if the load
    // failed.
    Detail::RunOnLaterFrame([request, bundle = ObjectRef<AssetBundle>(this), name, type] {
        if (bundle)
            request->_asset = bundle->LoadAsset(name, type);
        else
            Runtime::Log::Error("AssetBundle.LoadAssetAsync: the package was unloaded before asset '" + name +
                                "' was loaded");
        request->Complete();
    });
    return request;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    auto& loaded = TheLoaded();
    auto self =
        std::find_if(loaded.bundles.begin(), loaded.bundles.end(), [&](const auto& b) { return b.get() == this; });
    if (self == loaded.bundles.end())
        throw std::logic_error("AssetBundle::Unload: the package '" + name() +
                               "' is not loaded; unload it once and drop the pointer");
    // Ownership is taken out before the erase, which would otherwise destroy this object while its
    // assets are still needed below.
    std::unique_ptr<AssetBundle> owned = std::move(*self);
    loaded.bundles.erase(self);
    // Only ownership moves, so pointers to these assets stay valid after the package is gone.
    if (!unloadAllLoadedObjects)
        for (auto& [assetName, asset] : _assets)
            loaded.kept.push_back(std::move(asset));
    // Assets still in _assets are destroyed here too. No member may be touched after this line.
    owned.reset(); // frees this
}

// Tries the path as the index writes it, then the project form: "Assets/Levels/One" plus the scene
// suffix is looked up as "Levels/One". The result points into the index and lives no longer than
// the package.
const std::string* AssetBundle::FindScene(const std::string& scenePath) const {
    if (auto found = _index.scenes.find(scenePath); found != _index.scenes.end())
        return &found->second;
    constexpr std::string_view root = "Assets/";
    if (!scenePath.starts_with(root) || !scenePath.ends_with(SceneFile::Suffix))
        return nullptr;
    const std::string relative =
        scenePath.substr(root.size(), scenePath.size() - root.size() - SceneFile::Suffix.size());
    auto found = _index.scenes.find(relative);
    return found == _index.scenes.end() ? nullptr : &found->second;
}

Runtime::Status<ContentStatus> AssetBundle::LoadScene(const std::string& entry) const {
    const std::string file = Where(entry);
    Runtime::Bytes bytes;
    if (std::string reason; !_archive->Read(entry, bytes, reason))
        return {ContentStatus::NotFound, file + ": " + reason};
    Runtime::Json document;
    if (auto parsed = Runtime::ParseJson(AsText(bytes), document); !parsed.Ok())
        return {ContentStatus::Malformed, file + ": malformed JSON: " + parsed.message()};
    if (Runtime::Status<ContentStatus> checked = SceneFile::Check(document, file); !checked.Ok())
        return checked;
    Detail::SceneBuilder builder(file);
    // Wake runs only once the whole build has succeeded, so a scene that failed part-way is not
    // woken.
    Runtime::Status<ContentStatus> built = builder.Build(document, nullptr);
    if (built.Ok())
        builder.Wake();
    return built;
}

std::string AssetBundle::Where(const std::string& entry) const {
    return _file.string() + ":" + entry;
}

} // namespace Engine
