/*
 * Collects files in memory, names and types them by path, and writes them with their index into
 * one zip through libzip. AddFolder feeds AddFile, which picks AddScene or AddAsset, and both
 * store the bytes through AddEntry before listing them in the index. Nothing reaches the disk
 * until Write, which changes neither the index nor the entries.
 */
#include "platform/bundles/PackageWriter.h"

#include "platform/runtime/Json.h"

#include <zip.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view SceneSuffix = ".scene.json";
constexpr std::string_view TemplateSuffix = ".prefab.json";
constexpr std::string_view DataAssetSuffix = ".asset.json";

// The path must be longer than the suffix, so the name is never empty. "Levels/Level1.scene.json"
// has 24 characters and the suffix 11, which leaves the 13 of "Levels/Level1".
bool Strip(const std::string& path, std::string_view suffix, std::string& name) {
    if (path.size() <= suffix.size() || !path.ends_with(suffix))
        return false;
    name = path.substr(0, path.size() - suffix.size());
    return true;
}

// The registered type a data asset file names in "$type".
bool DataAssetType(const std::string& path, const Runtime::Bytes& contents, std::string& type, std::string& error) {
    Runtime::Json document;
    auto parsed =
        Runtime::ParseJson(std::string_view(reinterpret_cast<const char*>(contents.data()), contents.size()), document);
    if (!parsed.Ok()) {
        error = path + ": malformed JSON: " + parsed.message();
        return false;
    }
    auto found = document.is_object() ? document.find("$type") : document.end();
    // The order of these tests matters: `found` may be dereferenced only after it is known to
    // differ from end().
    if (!document.is_object() || found == document.end() || !found->is_string() || found->get<std::string>().empty()) {
        error = path + ": a data asset names its type in a top-level \"$type\" text";
        return false;
    }
    type = found->get<std::string>();
    return true;
}

// "a/b.png" -> "a/b"; a name without extension (or only a leading dot) stays.
std::string TextAssetName(const std::string& path) {
    // Only a dot after the first character of the last path segment starts an extension. In
    // "a/b.png" the segment starts at 2 and the dot is at 3, so the name is "a/b"; in "a/.keep"
    // both are 2 and in "v1.2/readme" the dot lies before the segment, so both stay whole.
    auto slash = path.find_last_of('/');
    auto dot = path.find_last_of('.');
    std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    return dot == std::string::npos || dot <= start ? path : path.substr(0, dot);
}

// An empty file is a success with no bytes; only failing to open or a read error counts as
// failure.
bool ReadFile(const fs::path& file, Runtime::Bytes& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

} // namespace

// The name is not checked here, but PackageIndex::Read refuses an empty one, so callers must pass
// some text.
PackageWriter::PackageWriter(std::string name) {
    _index.name = std::move(name);
}

// A repeated dependency is ignored, and the others keep the order they were added in.
void PackageWriter::AddDependency(std::string package) {
    if (std::find(_index.dependencies.begin(), _index.dependencies.end(), package) == _index.dependencies.end())
        _index.dependencies.push_back(std::move(package));
}

// The name is checked and the entry stored before the index is touched, so a refusal leaves both
// maps unchanged. Names drop the extension, so "a/b.png" and "a/b.txt" both claim "a/b" and the
// second is refused.
bool PackageWriter::AddAsset(const std::string& name, const std::string& type, const std::string& entry,
                             Runtime::Bytes contents, std::string& error) {
    if (_index.assets.contains(name)) {
        error = entry + ": the asset name '" + name + "' is taken by " + _index.assets.at(name).entry;
        return false;
    }
    if (!AddEntry(entry, std::move(contents), error))
        return false;
    _index.assets.emplace(name, PackageIndex::Asset{type, entry});
    return true;
}

// Scene paths have their own table, so a scene and an asset may share a name, but their entries
// must still differ.
bool PackageWriter::AddScene(const std::string& path, const std::string& entry, Runtime::Bytes contents,
                             std::string& error) {
    if (_index.scenes.contains(path)) {
        error = entry + ": the scene '" + path + "' is taken by " + _index.scenes.at(path);
        return false;
    }
    if (!AddEntry(entry, std::move(contents), error))
        return false;
    _index.scenes.emplace(path, entry);
    return true;
}

bool PackageWriter::AddFile(const std::string& relativePath, Runtime::Bytes contents, std::string& error) {
    std::string name;
    if (Strip(relativePath, SceneSuffix, name))
        return AddScene(name, relativePath, std::move(contents), error);
    if (Strip(relativePath, TemplateSuffix, name))
        return AddAsset(name, "Template", relativePath, std::move(contents), error);
    if (Strip(relativePath, DataAssetSuffix, name)) {
        std::string type;
        // The type is read from `contents` before the bytes are moved away; && guarantees that
        // order.
        return DataAssetType(relativePath, contents, type, error) &&
               AddAsset(name, type, relativePath, std::move(contents), error);
    }
    // This must stay the last case: TextAssetName would accept "a.scene.json" as well and name it
    // "a.scene".
    return AddAsset(TextAssetName(relativePath), "TextAsset", relativePath, std::move(contents), error);
}

bool PackageWriter::AddFolder(const fs::path& folder, std::string& error) {
    std::error_code code;
    if (!fs::is_directory(folder, code)) {
        error = folder.string() + ": no such folder";
        return false;
    }
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(folder, code), end; !code && it != end; it.increment(code))
        if (it->is_regular_file(code))
            files.push_back(it->path());
    if (code) {
        error = folder.string() + ": can't be listed: " + code.message();
        return false;
    }
    // Directory iteration has no specified order. Sorting makes it repeatable which of two
    // clashing files is reported.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        Runtime::Bytes contents;
        if (!ReadFile(file, contents)) {
            error = file.string() + ": can't be read";
            return false;
        }
        // Relative paths with "/" on any platform become the entry names: "content/Icons/coin.png"
        // under "content" is added as "Icons/coin.png". Files added before a failure stay in the
        // writer.
        if (!AddFile(file.lexically_relative(folder).generic_string(), std::move(contents), error))
            return false;
    }
    return true;
}

// Assets and scenes share this one set of entry names, and the index's own name is kept free for
// Write.
bool PackageWriter::AddEntry(const std::string& entry, Runtime::Bytes contents, std::string& error) {
    if (entry == PackageIndex::EntryName || _entries.contains(entry)) {
        error = entry + ": the entry name is " + (_entries.contains(entry) ? "already used" : "reserved");
        return false;
    }
    _entries.emplace(entry, std::move(contents));
    return true;
}

bool PackageWriter::Write(const fs::path& file, std::string& error) const {
    std::error_code code;
    if (file.has_parent_path())
        fs::create_directories(file.parent_path(), code);
    int openError = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &openError);
    if (!archive) {
        // Without an archive handle, the message has to come from the error code. It is copied
        // into `error` before the zip_error_t that owns its text is released.
        zip_error_t reason;
        zip_error_init_with_code(&reason, openError);
        error = file.string() + ": can't be written: " + zip_error_strerror(&reason);
        zip_error_fini(&reason);
        return false;
    }
    // The sources borrow their buffers, which must outlive zip_close.
    const std::string indexText = _index.Write();
    // The final 0 tells libzip not to free the buffer, which stays owned by this object or by
    // indexText. A successful zip_file_add hands the source to the archive; after a failure it is
    // still ours to free.
    auto add = [&](const std::string& entry, const void* data, std::size_t size) {
        zip_source_t* source = zip_source_buffer(archive, data, size, 0);
        if (source && zip_file_add(archive, entry.c_str(), source, ZIP_FL_ENC_UTF_8) >= 0)
            return true;
        zip_source_free(source);
        error = file.string() + ": can't add '" + entry + "': " + zip_strerror(archive);
        return false;
    };
    bool added = add(std::string(PackageIndex::EntryName), indexText.data(), indexText.size());
    for (auto it = _entries.begin(); added && it != _entries.end(); ++it)
        added = add(it->first, it->second.data(), it->second.size());
    // A successful zip_close writes the file and frees the handle. A failed one leaves the handle
    // open, so that path ends in zip_discard too.
    if (added && zip_close(archive) == 0)
        return true;
    // When adding failed, `error` already names the entry and must not be overwritten.
    if (added)
        error = file.string() + ": can't be written: " + zip_strerror(archive);
    zip_discard(archive);
    return false;
}

} // namespace Engine
