/*
 * Reads a content folder into scenes and assets, then answers which assets a scene reaches. Read
 * lists the files on disk, joins in the generated ones, sorts them and hands each to AddFile,
 * which parses the JSON kinds and files the path as a scene, an untyped data asset or a packable
 * asset. AssetsUsedBy follows the names collected there, so it needs a successful Read first.
 */
#include "services/bundles/ContentFolder.h"

#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Json.h"

#include <algorithm>
#include <deque>
#include <string_view>

namespace Halvo::ContentPackages {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view SceneSuffix = ".scene.json";
constexpr std::string_view TemplateSuffix = ".prefab.json";
constexpr std::string_view DataAssetSuffix = ".asset.json";

// The path must be longer than the suffix, so a file called just ".scene.json" at the folder's
// root is no scene.
bool EndsWith(const std::string& path, std::string_view suffix) {
    return path.size() > suffix.size() && path.ends_with(suffix);
}

// As the package writer names files: "a/b.png" -> "a/b".
std::string AssetName(const std::string& path) {
    // The double suffixes go first, since cutting at the last dot would turn
    // "Dialogs/intro.asset.json" into "Dialogs/intro.asset" instead of "Dialogs/intro".
    for (std::string_view suffix : {TemplateSuffix, DataAssetSuffix})
        if (EndsWith(path, suffix))
            return path.substr(0, path.size() - suffix.size());
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    // Only a dot inside the file name, past its first character, starts an extension.
    // "v1.2/readme" has its dot at 2 and its file name at 5, so it stays whole, as does "a/.x".
    return dot == std::string::npos || dot <= start ? path : path.substr(0, dot);
}

// Walks the whole document, since a reference may sit at any depth. An object that is itself a
// reference is still searched for nested ones, and the set folds repeats.
void CollectReferences(const Runtime::Json& value, std::set<std::string>& names) {
    if (value.is_object()) {
        if (auto asset = value.find("asset"); asset != value.end() && asset->is_string())
            names.insert(asset->get<std::string>());
        for (const auto& [key, child] : value.items())
            CollectReferences(child, names);
    } else if (value.is_array()) {
        for (const auto& child : value)
            CollectReferences(child, names);
    }
}

} // namespace

bool ContentFolder::Read(const fs::path& folder, std::string& error, std::map<std::string, std::string> generated) {
    std::error_code code;
    if (!fs::is_directory(folder, code)) {
        error = folder.string() + ": no such folder";
        return false;
    }
    _folder = folder;
    _generated = std::move(generated);
    // Paths are kept relative and with '/' on every platform, the form that AssetName, the
    // generated keys and the scene asset paths expect.
    std::vector<std::string> files;
    for (fs::recursive_directory_iterator it(folder, code), end; !code && it != end; it.increment(code))
        if (it->is_regular_file(code))
            files.push_back(it->path().lexically_relative(folder).generic_string());
    if (code) {
        error = folder.string() + ": can't be listed: " + code.message();
        return false;
    }
    for (const auto& [path, text] : _generated) {
        if (std::find(files.begin(), files.end(), path) != files.end()) {
            error = (folder / path).string() + ": the content holds the file that the build generates; remove it";
            return false;
        }
        files.push_back(path);
    }
    // Directory order is unspecified. Sorting makes the result repeatable, including which file
    // wins when two share an asset name.
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
        if (!AddFile(file, error))
            return false;
    return true;
}

bool ContentFolder::AddFile(const std::string& relativePath, std::string& error) {
    const bool isScene = EndsWith(relativePath, SceneSuffix);
    const bool isData = EndsWith(relativePath, DataAssetSuffix);
    const bool isTemplate = EndsWith(relativePath, TemplateSuffix);
    std::set<std::string> references;
    std::string type = isTemplate ? "Template" : "TextAsset";
    // Other files, such as images, are recorded without being opened and have no references.
    if (isScene || isData || isTemplate) {
        const auto file = _folder / relativePath;
        const auto text = ReadText(relativePath);
        Runtime::Json document;
        if (!text) {
            error = file.string() + ": can't be read";
            return false;
        }
        if (auto parsed = Runtime::ParseJson(*text, document); !parsed.Ok()) {
            error = file.string() + ": malformed JSON: " + parsed.message();
            return false;
        }
        CollectReferences(document, references);
        if (isData)
            type = document.is_object() ? document.value("$type", std::string()) : std::string();
    }
    if (isScene) {
        _scenes.emplace(SceneAssetPath(relativePath), Scene{relativePath, std::move(references)});
        return true;
    }
    if (isData && type.empty()) {
        // Packages list a data asset under its type; without one it can only be read from the app's content.
        _untyped.push_back(relativePath);
        return true;
    }
    const std::string name = AssetName(relativePath);
    // With "Icons/coin.jpg" and "Icons/coin.png" both named "Icons/coin", the sorted order gives
    // the name to the .jpg. The .png is still listed as an asset, but no reference by name leads
    // to it.
    _pathOfName.try_emplace(name, relativePath);
    _assets.emplace(relativePath, Asset{{relativePath, type}, name, std::move(references)});
    return true;
}

std::optional<std::string> ContentFolder::ReadText(const std::string& relativePath) const {
    // Generated files come first because they need not exist on disk; Read stores them before
    // AddFile asks for their text.
    if (const auto generated = _generated.find(relativePath); generated != _generated.end())
        return generated->second;
    return Runtime::AtomicFile::ReadAll(_folder / relativePath);
}

// Searches breadth first from the scene's own references. If the scene names A, A names B and B
// names A, the second A fails the insert and is skipped, so cycles end.
std::vector<std::string> ContentFolder::AssetsUsedBy(const Scene& scene) const {
    std::set<std::string> used;
    std::deque<std::string> names(scene.references.begin(), scene.references.end());
    for (; !names.empty(); names.pop_front()) {
        const auto path = _pathOfName.find(names.front());
        if (path == _pathOfName.end() || !used.insert(path->second).second)
            continue; // an asset of another package, or one seen already
        // The lookup can't miss: AddFile puts every path it gives a name into the asset map too.
        const auto& next = _assets.at(path->second).references;
        names.insert(names.end(), next.begin(), next.end());
    }
    return {used.begin(), used.end()};
}

} // namespace Halvo::ContentPackages
