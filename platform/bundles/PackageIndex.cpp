/*
 * Converts a package's index between JSON text and a PackageIndex. Read checks the kinds of the
 * optional tables before it copies them, and fills a local value that replaces the caller's index
 * only once everything has passed, so a failed read leaves that index as it was. The helpers stop
 * at the first problem and start their message with the path of the offending value.
 */
#include "platform/bundles/PackageIndex.h"

#include "platform/runtime/Json.h"

namespace Engine {
namespace {

using Runtime::Json;

// Accepts only a non-empty string. An empty one has already been stored in `out` when it is
// refused, so callers pass fields of a value they drop on failure.
bool Text(const Json& value, const std::string& path, std::string& out, std::string& error) {
    if (!value.is_string()) {
        error = path + ": expected string, got " + value.type_name();
        return false;
    }
    out = value.get<std::string>();
    if (out.empty()) {
        error = path + ": is empty";
        return false;
    }
    return true;
}

// Where `key` is present, it must hold the kind `is` tests for.
template <class Is> bool Kind(const Json& document, const char* key, Is is, const char* expected, std::string& error) {
    auto found = document.find(key);
    // An absent key passes, since these tables are optional, but an explicit null does not:
    // {"scenes": null} gives "scenes: expected object, got null".
    if (found == document.end() || is(*found))
        return true;
    error = std::string(key) + ": expected " + expected + ", got " + found->type_name();
    return false;
}

bool ReadAssets(const Json& assets, PackageIndex& index, std::string& error) {
    for (const auto& [name, asset] : assets.items()) {
        const std::string path = "assets." + name;
        if (!asset.is_object()) {
            error = path + ": expected object, got " + asset.type_name();
            return false;
        }
        PackageIndex::Asset read;
        // Indexing a const Json requires the key to exist, hence the contains tests. A missing key
        // is read as null, so an asset without "entry" fails with "assets.Icons/coin.entry:
        // expected string, got null".
        if (!Text(asset.contains("type") ? asset["type"] : Json(), path + ".type", read.type, error) ||
            !Text(asset.contains("entry") ? asset["entry"] : Json(), path + ".entry", read.entry, error))
            return false;
        index.assets.emplace(name, std::move(read));
    }
    return true;
}

} // namespace

bool PackageIndex::Read(std::string_view text, PackageIndex& index, std::string& error) {
    Json document;
    if (auto parsed = Runtime::ParseJson(text, document); !parsed.Ok()) {
        error = "malformed JSON: " + parsed.message();
        return false;
    }
    if (!document.is_object()) {
        error = std::string("expected an object, got ") + document.type_name();
        return false;
    }
    PackageIndex read;
    if (!document.contains("name")) {
        error = "name is missing";
        return false;
    }
    if (!Text(document["name"], "name", read.name, error))
        return false;
    if (!Kind(
            document, "dependencies", [](const Json& v) { return v.is_array(); }, "array", error) ||
        !Kind(
            document, "assets", [](const Json& v) { return v.is_object(); }, "object", error) ||
        !Kind(
            document, "scenes", [](const Json& v) { return v.is_object(); }, "object", error))
        return false;
    const Json none = Json::array();
    const Json& dependencies = document.contains("dependencies") ? document["dependencies"] : none;
    // The slot is appended before Text checks the element, so a refused one leaves an unusable
    // string, but only in the local value.
    for (std::size_t i = 0; i < dependencies.size(); ++i)
        if (!Text(dependencies[i], "dependencies[" + std::to_string(i) + "]", read.dependencies.emplace_back(), error))
            return false;
    if (document.contains("assets") && !ReadAssets(document["assets"], read, error))
        return false;
    if (document.contains("scenes"))
        for (const auto& [path, entry] : document["scenes"].items())
            if (!Text(entry, "scenes." + path, read.scenes[path], error))
                return false;
    index = std::move(read);
    return true;
}

std::string PackageIndex::Write() const {
    Json document = Json::object();
    document["name"] = name;
    document["dependencies"] = dependencies;
    // Empty tables are written too, as {}, which Read accepts.
    Json& assetsJson = document["assets"] = Json::object();
    for (const auto& [assetName, asset] : assets)
        assetsJson[assetName] = Json{{"type", asset.type}, {"entry", asset.entry}};
    Json& scenesJson = document["scenes"] = Json::object();
    for (const auto& [path, entry] : scenes)
        scenesJson[path] = entry;
    return document.dump(2) + "\n";
}

} // namespace Engine
