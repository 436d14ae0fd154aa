#pragma once

#include "platform/bundles/PackageIndex.h"
#include "platform/runtime/Bytes.h"

#include <filesystem>
#include <map>
#include <string>

namespace Engine {

// Builds a content package file (see AssetBundle, PackageIndex). Files are stored as authored. Failures return
// false with the reason; nothing is logged.
//
// AddFile names and types a file by its path in the package folder ("/" separated):
//   "<path>.scene.json"   the scene "<path>";
//   "<path>.prefab.json"  the Template "<path>";
//   "<path>.asset.json"   the data asset "<path>", of the type its top-level "$type" names (a name registered with
//                         Resources::RegisterType; readers ignore the key);
//   "<path>.<extension>"  the TextAsset "<path>" (images too: their bytes), or "<path>" itself without extension.
// So the names are the content folder's paths: Resources::Load("a/b") and LoadAsset("a/b") find the same file.
class PackageWriter {
public:
    explicit PackageWriter(std::string name);

    void AddDependency(std::string package);
    // An asset of a type name stored at `entry`; false when the name or the entry is already taken.
    bool AddAsset(const std::string& name, const std::string& type, const std::string& entry, Runtime::Bytes contents,
                  std::string& error);
    bool AddScene(const std::string& path, const std::string& entry, Runtime::Bytes contents, std::string& error);
    bool AddFile(const std::string& relativePath, Runtime::Bytes contents, std::string& error);
    // Every regular file under `folder`, in path order, through AddFile.
    bool AddFolder(const std::filesystem::path& folder, std::string& error);

    const PackageIndex& index() const { return _index; }
    // Writes the zip, replacing `file`; its folder is created when missing.
    bool Write(const std::filesystem::path& file, std::string& error) const;

private:
    bool AddEntry(const std::string& entry, Runtime::Bytes contents, std::string& error);

    PackageIndex _index;
    std::map<std::string, Runtime::Bytes> _entries;
};

} // namespace Engine
