/*
 * Turns a content path and an asset type into one cached object, reading the file on the first
 * request. TryLoad looks in the cache, checks the path, finds and reads the file, hands the bytes
 * to the type's reader and stores the result; Load adds the logging, and Resolve ends up in
 * TryLoad unless another resolver is set. Two function-local statics hold the state: the cache
 * with its overrides and resolver, and the type table, which ResetForTests leaves alone. Neither
 * is locked, so calls must not overlap between threads.
 */
#include "platform/engine/Resources.h"

#include "platform/engine/AssetRegistration.h"

#include "platform/engine/Application.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Key = std::pair<std::string, std::type_index>;

struct Entry {
    std::unique_ptr<Object> asset;
    bool pinned = false; // an override
};

// `byType` owns the descriptors and `byName` points into them, so a rename has to touch both.
// `named` marks the types that RegisteredTypes lists; the others were added only because code
// asked for them.
struct Types {
    std::map<std::type_index, std::unique_ptr<AssetType>> byType;
    std::map<std::string, AssetType*, std::less<>> byName;
    std::set<std::type_index> named;
};

// Keys pair the path with the type, so one path can hold a Template and a TextAsset side by side.
struct Cache {
    std::map<Key, Entry> entries;
    std::set<Key> loading; // guards against assets that refer to themselves through others
    AssetResolver resolver;
};

std::unique_ptr<Object> ReadTemplate(const Runtime::Bytes& contents, const std::string& file, std::string& error) {
    auto read = Template::Read(std::string_view(reinterpret_cast<const char*>(contents.data()), contents.size()), file);
    if (read.Ok())
        return std::move(read).value();
    // The reader names the file; the cache adds it itself.
    const std::string& message = read.message();
    // The 2 skips the ": " after the name: for file "a.json", "a.json: bad root" becomes "bad
    // root".
    error = message.starts_with(file + ": ") ? message.substr(file.size() + 2) : message;
    return nullptr;
}

// Takes any bytes as they are, so it has no failure to report. The empty name is filled in by
// TryLoad.
std::unique_ptr<Object> ReadText(const Runtime::Bytes& contents, const std::string&, std::string&) {
    return std::make_unique<TextAsset>(std::string(), contents);
}

std::string WriteText(const Object& asset) {
    const Runtime::Bytes& bytes = static_cast<const TextAsset&>(asset).bytes();
    return std::string(bytes.begin(), bytes.end());
}

Types MakeTypes() {
    Types types;
    for (AssetType type : {AssetType{"Template", std::type_index(typeid(Template)), ".prefab.json", &ReadTemplate, {}},
                           AssetType{"TextAsset", std::type_index(typeid(TextAsset)), "", &ReadText, &WriteText}}) {
        auto owned = std::make_unique<AssetType>(std::move(type));
        types.byName.emplace(owned->name, owned.get());
        types.named.insert(owned->type);
        // This comes last because it gives up `owned`, which the two lines above still read. The
        // descriptor itself stays put on the heap, so the pointer in `byName` remains good.
        types.byType.emplace(owned->type, std::move(owned));
    }
    return types;
}

// Built on first use, so a type registered during static initialization already finds the built-in
// ones in the table.
Types& TheTypes() {
    static Types types = MakeTypes();
    return types;
}

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// "items/Sword" gives "Sword"; a path without a slash is returned whole.
std::string LastPart(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A path names a file inside the content folder only when it is relative and never steps up: "a/../../x" and
// "/etc/x" (which replaces the folder when joined) would read files outside it.
bool IsContentPath(std::string_view path) {
    // The explicit length 2 keeps the NUL in the set of refused characters; built from the bare
    // literal, the view would end before it.
    if (path.starts_with('/') || path.find_first_of(std::string_view("\\\0", 2)) != path.npos)
        return false;
    for (std::size_t start = 0; start <= path.size();) {
        // The last part has no slash after it, so npos is cut to the path's size and the next
        // start lies past the end, which stops the loop. Whole parts are compared: "a/../x" fails
        // on its second part, while "a..b" passes.
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}

// The exact file, else the first "<name>.<extension>" beside it: text assets are named without extension.
std::optional<fs::path> FindFile(const std::string& path, const AssetType& type) {
    fs::path file = Application::contentPath() / (path + type.suffix);
    std::error_code error;
    if (fs::is_regular_file(file, error))
        return file;
    // Only a type with an empty suffix goes on to search the directory; for the others the exact
    // name is the only candidate.
    if (!type.suffix.empty() || !fs::is_directory(file.parent_path(), error))
        return std::nullopt;
    std::vector<fs::path> candidates;
    // The stem drops just the last extension: "notes" matches "notes.txt" but not "notes.tar.gz",
    // whose stem is "notes.tar". If the directory can't be opened, the loop has no items and the
    // asset counts as not found.
    for (const auto& item : fs::directory_iterator(file.parent_path(), error))
        if (item.is_regular_file(error) && item.path().stem() == file.filename())
            candidates.push_back(item.path());
    if (candidates.empty())
        return std::nullopt;
    // Directory order is unspecified, so the smallest path is taken to make the choice repeatable:
    // "a.csv" wins over "a.txt".
    return *std::min_element(candidates.begin(), candidates.end());
}

bool ReadBytes(const fs::path& file, Runtime::Bytes& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

Object* ResolveDefault(const AssetAddress& address, const AssetType& type, std::string& error) {
    if (!address.package.empty() && address.package != "default") {
        error = "no content package '" + address.package + "' for asset '" + address.name + "'";
        return nullptr;
    }
    return Resources::TryLoad(address.name, type, error);
}

} // namespace

Object* Resources::Load(const std::string& path, const AssetType& type) {
    std::string error;
    Object* asset = TryLoad(path, type, error);
    if (!asset)
        Runtime::Log::Error("Resources.Load: " + error);
    return asset;
}

Object* Resources::TryLoad(const std::string& path, const AssetType& type, std::string& error) {
    auto& cache = TheCache();
    Key key{path, type.type};
    // This lookup comes before the path check and the file search, so an override needs no file
    // behind it.
    if (auto found = cache.entries.find(key); found != cache.entries.end())
        return found->second.asset.get();
    if (!IsContentPath(path)) {
        error = "asset '" + path + "' of type " + type.name + " is not a path inside the content folder";
        return nullptr;
    }
    auto file = FindFile(path, type);
    if (!file) {
        error = "no asset '" + path + "' of type " + type.name;
        return nullptr;
    }
    const std::string fileName = file->string();
    Runtime::Bytes bytes;
    if (!ReadBytes(*file, bytes)) {
        error = "can't read '" + fileName + "' for asset '" + path + "' of type " + type.name;
        return nullptr;
    }
    // A key already in `loading` belongs to a read further up the call stack. If A's reader loads
    // B and B's reader loads A, the inner request for A ends here instead of recursing without
    // end.
    if (!cache.loading.insert(key).second) {
        error = "asset '" + path + "' of type " + type.name + " refers to itself";
        return nullptr;
    }
    std::string reason;
    std::unique_ptr<Object> asset;
    try {
        asset = type.read(bytes, fileName, reason);
    } catch (...) {
        // The key has to go on a throw as well; left behind, it would make each later attempt to
        // load this asset report that it refers to itself.
        cache.loading.erase(key);
        throw;
    }
    cache.loading.erase(key);
    if (!asset) {
        error = "asset '" + path + "' of type " + type.name + " is broken: " + fileName + ": " + reason;
        return nullptr;
    }
    asset->SetName(LastPart(path));
    // Stored only after a successful read, so a failure leaves no entry. The caller gets a raw
    // pointer; ownership stays with the entry until it is unloaded, replaced or reset.
    return cache.entries.insert_or_assign(key, Entry{std::move(asset), false}).first->second.asset.get();
}

void Resources::AddOverrideObject(const std::string& path, std::unique_ptr<Object> asset) {
    // typeid on the object gives its run-time type, so an override handed over through a base
    // pointer is still filed under the type it really has. Must not be null; AddOverride checks
    // that. The key is built before `asset` is moved away.
    const Object& object = *asset;
    Key key{path, std::type_index(typeid(object))};
    TheCache().entries.insert_or_assign(std::move(key), Entry{std::move(asset), true});
}

void Resources::UnloadUnusedAssets() {
    auto& entries = TheCache().entries;
    // Freeing one asset may release the last handles on others.
    for (bool freed = true; freed;) {
        // Say P holds the last reference to T, and T sorts before P. The first pass sees T in use
        // and frees P, the second frees T, and the third frees nothing and ends the loop.
        freed = false;
        for (auto it = entries.begin(); it != entries.end();) {
            // A count of 1 is the asset's own anchor; more means that something outside still
            // refers to it.
            if (!it->second.pinned && it->second.asset->_anchor.use_count() <= 1) {
                // The entry leaves the map before the asset is destroyed, so code run by the
                // destructor can't find a dying asset in the cache, and `it` already points past
                // the erased entry.
                auto asset = std::move(it->second.asset);
                it = entries.erase(it);
                asset.reset();
                freed = true;
            } else {
                ++it;
            }
        }
    }
}

void Resources::ResetForTests() {
    // The empty cache is in place before `old` goes out of scope, so destructors that reach the
    // cache see the new one.
    auto old = std::exchange(TheCache(), Cache{});
}

const AssetType* Resources::FindType(std::string_view name) {
    auto& types = TheTypes();
    auto found = types.byName.find(name);
    return found == types.byName.end() ? nullptr : found->second;
}

const AssetType* Resources::FindType(std::type_index type) {
    auto& types = TheTypes();
    auto found = types.byType.find(type);
    return found == types.byType.end() ? nullptr : found->second.get();
}

std::vector<const AssetType*> Resources::RegisteredTypes() {
    auto& types = TheTypes();
    std::vector<const AssetType*> named;
    for (const auto& [name, type] : types.byName)
        if (types.named.contains(type->type))
            named.push_back(type);
    return named;
}

// A type first met unregistered gets its C++ name and no reader; registering it later renames it and gives it the
// registration's reader and writer.
const AssetType& Resources::AddType(AssetType type, bool named) {
    auto& types = TheTypes();
    auto sameType = types.byType.find(type.type);
    auto sameName = types.byName.find(type.name);
    if (sameType != types.byType.end() && sameName != types.byName.end() && sameName->second == sameType->second.get())
        return *sameType->second;
    // The matching pair has returned above, so a name found here belongs to a different type.
    if (sameName != types.byName.end())
        throw std::logic_error("Resources::RegisterType: the name '" + type.name +
                               "' is taken by another asset type; pick another name");
    if (sameType != types.byType.end()) {
        if (types.named.contains(type.type) || !named)
            throw std::logic_error("Resources::RegisterType: this asset type is already registered as '" +
                                   sameType->second->name + "'; register it once, under one name");
        // The old name is the key to erase, so this must run before the name is overwritten.
        // Changing the descriptor in place lets references that AssetTypeOf gave out earlier see
        // the new name and reader.
        types.byName.erase(sameType->second->name);
        sameType->second->name = type.name;
        sameType->second->read = std::move(type.read);
        sameType->second->write = std::move(type.write);
        types.byName.emplace(type.name, sameType->second.get());
        types.named.insert(type.type);
        return *sameType->second;
    }
    auto owned = std::make_unique<AssetType>(std::move(type));
    if (named)
        types.named.insert(owned->type);
    types.byName.emplace(owned->name, owned.get());
    return *types.byType.emplace(owned->type, std::move(owned)).first->second;
}

void Resources::SetAssetResolver(AssetResolver resolver) {
    TheCache().resolver = std::move(resolver);
}

Object* Resources::Resolve(const AssetAddress& address, const AssetType& type, std::string& error) {
    auto& resolver = TheCache().resolver;
    return resolver ? resolver(address, type, error) : ResolveDefault(address, type, error);
}

namespace Detail {

// The reader fails without looking at the bytes, and TryLoad puts its reason after the file name.
// AddType replaces both functions once the type is registered by name.
AssetType UnregisteredDataAssetType(std::type_index type, std::string name) {
    auto read = [name](const Runtime::Bytes&, const std::string&, std::string& error) -> std::unique_ptr<Object> {
        error = "the asset type '" + name + "' is not registered; register it at start-up (Resources::RegisterType)";
        return nullptr;
    };
    return {name, type, ".asset.json", std::move(read), [](const Object&) { return std::string(); }};
}

bool ParseAssetDocument(const Runtime::Bytes& contents, Runtime::Json& document, std::string& error) {
    auto parsed =
        Runtime::ParseJson(std::string_view(reinterpret_cast<const char*>(contents.data()), contents.size()), document);
    if (!parsed.Ok()) {
        error = "malformed JSON: " + parsed.message();
        return false;
    }
    // Valid JSON isn't enough: `[1, 2]` parses but is refused here as an array. `document` has
    // been written by then, so use it only when the result is true.
    if (!document.is_object()) {
        error = std::string("expected an object of fields, got ") + document.type_name();
        return false;
    }
    return true;
}

} // namespace Detail
} // namespace Engine
