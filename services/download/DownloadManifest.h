#pragma once

#include "services/download/DownloadFileDependencies.h"
#include "services/download/DownloadFileInfo.h"
#include "services/download/DownloadFileScenes.h"

#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/JsonForms.h"
#include "platform/runtime/Record.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Halvo::Download {

// The content manifest ("files.manifest"): the bundle files of one content build with their MD5 and size, their
// build-in flags and dependencies, and the scenes each bundle holds. Names match exactly (case-sensitive); where
// a lookup stops at the first entry of a name, later entries of that name are never consulted.
class DownloadManifest {
public:
    DownloadManifest() = default;
    DownloadManifest(std::vector<std::string> versions, std::vector<DownloadFileInfo> files,
                     std::vector<DownloadFileDependencies> dependencies, std::vector<DownloadFileScenes> scenes)
        : _versions(std::move(versions))
        , _files(std::move(files))
        , _dependencieses(std::move(dependencies))
        , _scenes(std::move(scenes)) {}

    const std::vector<std::string>& versions() const { return _versions; }
    const std::vector<DownloadFileInfo>& files() const { return _files; }
    const std::vector<DownloadFileDependencies>& dependencies() const { return _dependencieses; }
    const std::vector<DownloadFileScenes>& scenes() const { return _scenes; }
    bool isEmpty() const { return _files.empty(); }

    // True when the manifest names this bucket version.
    bool SupportVersion(std::string_view versionName) const;
    // The flag of the first dependency entry of that name; false without one.
    bool IsBuildIn(std::string_view fileName) const;
    // Sets the flag on every dependency entry of that name.
    void SetBuildIn(std::string_view fileName, bool value);
    // True when the first file entry named like `file` has its MD5 and size.
    bool ValidateFile(const DownloadFileInfo& file) const;
    // Whether the content can run with this manifest: every file listed once, every scene listed once, and every
    // bundle the scene and dependency lists name is in the file list. Otherwise says which entry is wrong.
    Runtime::Status<> CheckConsistency() const;
    // Same number of files, and each file of the first has an equal one (name, MD5, size) in the second.
    static bool AreEquals(const DownloadManifest& manifest1, const DownloadManifest& manifest2);

    // A name of one file in one folder: not empty, not ".", no "..", no path separator and no NUL.
    static bool IsPlainName(std::string_view name);

    // Replaces this manifest by the one in the text; keys the text lacks stay empty. Empty text changes nothing.
    // On a parse failure, or when a name in any list is not a plain name (the bundle names are joined onto
    // folders), the manifest is left as it was and the reason returned.
    Runtime::Status<Runtime::JsonStatus> LoadJson(std::string_view json);
    // LoadJson of the file's text; a missing file changes nothing. A read or parse failure is logged once and
    // returns false, the manifest keeping what it held.
    bool LoadFile(const std::filesystem::path& file);
    // Pretty-printed JSON, replacing the file atomically.
    Runtime::Status<> SaveFile(const std::filesystem::path& file) const;
    // Pretty-printed JSON.
    std::string ToString() const;

    HALVO_FIELDS(DownloadManifest, HALVO_FIELD(_versions, "_versions"), HALVO_FIELD(_files, "_files"),
                 HALVO_FIELD(_dependencieses, "_dependencieses"), HALVO_FIELD(_scenes, "_scenes"))

private:
    std::vector<std::string> _versions;
    std::vector<DownloadFileInfo> _files;
    std::vector<DownloadFileDependencies> _dependencieses;
    std::vector<DownloadFileScenes> _scenes;
};

} // namespace Halvo::Download

// Compiled once, in DownloadManifest.cpp.
HALVO_JSON_EXTERN(Halvo::Download::DownloadManifest)
