/*
 * Manages the manifests and bundle files on disk: where they lie, which of them are valid and
 * which get deleted. Manifest entries become paths through DownloadedFile, which refuses
 * unsuitable names, and ValidateFile then decides by size and MD5 whether a download counts. Two
 * members carry state between calls: the cached local manifest and the flag that the downloads
 * were already validated. Code that deletes or replaces the local manifest has to reset the cache,
 * and DeleteFile clears the flag.
 */
#include "services/download/DownloadConfig.h"

#include "services/download/Md5Helper.h"
#include "services/download/PlatformNames.h"

#include "core/utils/StreamingAssetsHelper.h"
#include "platform/engine/Application.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <system_error>

namespace Halvo::Download {
namespace fs = std::filesystem;

namespace {

// Uses the error-code overload, so a path that cannot be examined counts as absent instead of
// throwing. A directory of that name does not count either.
bool FileExists(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// A file that is already gone is no error: remove then returns false with a clear error code, and
// nothing is logged.
void RemoveFile(const fs::path& path) {
    std::error_code error;
    if (!fs::remove(path, error) && error)
        Runtime::Log::Error("DownloadConfig: cannot delete " + path.string() + ": " + error.message());
}

} // namespace

DownloadConfig::DownloadConfig() = default;
DownloadConfig::~DownloadConfig() = default;

fs::path DownloadConfig::bundlesDownloadPath() {
    return Engine::Application::persistentDataPath() / "AssetBundles";
}

fs::path DownloadConfig::bundlesBuildInPath() const {
    return Engine::Application::streamingAssetsPath() / _buildInPath;
}

fs::path DownloadConfig::localManifestFile() const {
    return bundlesDownloadPath() / _manifestName;
}

fs::path DownloadConfig::buildInManifestFile() const {
    return Engine::Application::streamingAssetsPath() / _buildInPath / _manifestName;
}

bool DownloadConfig::IsLocalManifestFileExists() const {
    return FileExists(localManifestFile());
}

// An existing folder is not an error. A failure is only logged, so callers carry on and meet it
// again when they write.
void DownloadConfig::CreateBundlesDownloadPath() {
    std::error_code error;
    fs::create_directories(bundlesDownloadPath(), error);
    if (error)
        Runtime::Log::Error("DownloadConfig: cannot create " + bundlesDownloadPath().string() + ": " + error.message());
}

std::string DownloadConfig::GetVersionName() const {
    return GetVersionName(_buildInfo.buildType);
}

std::string DownloadConfig::GetVersionName(Core::App::BuildType buildType) const {
    return _buildInfo.GetBucketVersionName(buildType);
}

std::string DownloadConfig::GetPlatformName() {
    return PlatformNames::platformAndroid;
}

// Any build type other than None and Release goes to the "Debug" folder. The slash is added only
// once the text has content, so an empty base gives "Release/Android/..." without a leading slash.
std::string DownloadConfig::BuildFileUri(const std::string& fileName) const {
    const char* buildType = _buildInfo.buildType == Core::App::BuildType::None      ? "None"
                            : _buildInfo.buildType == Core::App::BuildType::Release ? "Release"
                                                                                    : "Debug";
    const std::string parts[] = {_bundlesUri, buildType, GetPlatformName(), GetVersionName(), fileName};
    std::string uri;
    for (const auto& part : parts)
        uri += (uri.empty() ? "" : "/") + part;
    return uri;
}

bool DownloadConfig::IsLoadedAssetbundles() {
    const auto& local = LoadLocalManifest();
    if (local.isEmpty() || !local.SupportVersion(GetVersionName()))
        return false;
    // Build-in files are taken as present; the others are hashed, so the cost grows with the size
    // of the downloaded content.
    return std::all_of(local.files().begin(), local.files().end(), [&](const DownloadFileInfo& file) {
        return local.IsBuildIn(file.name()) || ValidateFile(file);
    });
}

void DownloadConfig::ValidateDownloadContent() {
    if (_isDownloadedContentValidated)
        return;
    // An empty manifest returns without setting the flag, so a later call looks again once there
    // is content.
    const DownloadManifest local = LoadLocalManifest();
    if (local.isEmpty())
        return;
    if (!local.SupportVersion(GetVersionName()))
        DeleteAllDownloadedFiles();
    for (const auto& file : local.files())
        if (!ValidateFile(file))
            DeleteFile(file);
    // Must come after the loop, because DeleteFile clears the flag whenever it is called.
    _isDownloadedContentValidated = true;
}

void DownloadConfig::DeletOldDownloadContent() {
    const DownloadManifest local = LoadLocalManifest();
    for (const auto& file : local.files())
        if (!local.IsBuildIn(file.name()))
            DeleteFile(file);
}

Engine::Task<DownloadManifest> DownloadConfig::LoadBuildInAssetBundles() {
    CreateBundlesDownloadPath();
    // A copy, not a reference: DeleteLocalManifest below resets the cache, and the old file list
    // is still needed after that.
    const DownloadManifest local = LoadLocalManifest();
    if (local.isEmpty())
        co_return co_await LoadBuildInManifest();
    if (local.SupportVersion(GetVersionName()))
        co_return local;
    DownloadManifest buildIn = co_await LoadBuildInManifest();
    // The manifest goes before the files. Should the app stop in between, the next start finds no
    // local manifest rather than one that lists deleted files.
    DeleteLocalManifest();
    DeleteDownloadedFiles(local, buildIn);
    co_return buildIn;
}

// A bundle counts only when the dependencies hold an entry of its name that is not build-in; one
// without an entry adds nothing. With files of 10 and 20 bytes and only the second marked as
// downloaded, the result is 20.
Engine::Task<std::int64_t> DownloadConfig::CalcDownloadBundlesSize() {
    const DownloadManifest buildIn = co_await LoadBuildInManifest();
    std::int64_t total = 0;
    for (const auto& file : buildIn.files()) {
        const auto& dependencies = buildIn.dependencies();
        const bool downloaded = std::any_of(dependencies.begin(), dependencies.end(), [&](const auto& entry) {
            return entry.name() == file.name() && !entry.isBuildIn();
        });
        if (downloaded)
            total = DownloadFileProgress::AddBytes(total, file.size());
    }
    co_return total;
}

Engine::Task<> DownloadConfig::LoadOrder() {
    // An empty loading order needs no loader and simply completes.
    if (!_loadingOrder.empty() && !_bundleLoader)
        throw std::logic_error("DownloadConfig::LoadOrder: call SetBundleLoader first");
    for (const auto& bundleName : _loadingOrder)
        co_await _bundleLoader->LoadAssetBundleAsync(bundleName);
}

void DownloadConfig::Cleanup() {
    if (_runner)
        _runner->Cleanup();
}

// Reads the file on the first call only and keeps the result even when the file was missing, so a
// manifest written later is seen only after the cache is reset. The reference points into the
// cache and ends with that reset; take a copy to keep it longer.
const DownloadManifest& DownloadConfig::LoadLocalManifest() {
    if (!_localManifestCache) {
        DownloadManifest manifest;
        manifest.LoadFile(localManifestFile());
        _localManifestCache = std::move(manifest);
    }
    return *_localManifestCache;
}

Engine::Task<DownloadManifest> DownloadConfig::LoadBuildInManifest() const {
    Engine::TaskCompletionSource<std::optional<std::string>> source;
    // Turns the callback into something the coroutine can await. The callback holds its own copy
    // of the completion source. When no text arrives, the result is a default manifest, which the
    // callers cannot tell from an empty one.
    Core::StreamingAssetsHelper::LoadText(buildInManifestFile().string(), [source](std::optional<std::string> text) {
        source.TrySetResult(std::move(text));
    });
    const auto text = co_await source.Task();
    DownloadManifest manifest;
    if (text) {
        if (const auto parsed = manifest.LoadJson(*text); !parsed.Ok())
            Runtime::Log::Error("DownloadConfig: cannot parse the build-in manifest: " + parsed.message());
    }
    co_return manifest;
}

bool DownloadConfig::IsSafeFileName(const std::string& name) const {
    if (!DownloadManifest::IsPlainName(name))
        return false;
    // A bundle may not stand in for the local manifest or for a temporary file.
    return name != _manifestName && fs::path(name).extension() != _downloadExt;
}

// Check the result before use: nullopt means the name was refused, not that the file is missing.
std::optional<fs::path> DownloadConfig::DownloadedFile(const std::string& name) const {
    if (!IsSafeFileName(name))
        return std::nullopt;
    return bundlesDownloadPath() / name;
}

// Swaps the last extension, so with the default settings "ui.bundle" becomes "ui.download". The
// name is not checked here; callers must have passed it through IsSafeFileName.
fs::path DownloadConfig::TemporaryFile(const std::string& name) const {
    return (bundlesDownloadPath() / name).replace_extension(_downloadExt);
}

// Looks for presence only, without size or hash, which keeps it cheap enough to run before each
// update decides whether there is work.
bool DownloadConfig::AllFilesExist(const DownloadManifest& manifest) const {
    return std::all_of(manifest.files().begin(), manifest.files().end(), [&](const DownloadFileInfo& file) {
        const auto path = DownloadedFile(file.name());
        return (path && FileExists(*path)) || manifest.IsBuildIn(file.name());
    });
}

// Files are checked against the remote entry, so bundles that an earlier, broken-off update
// already completed are valid here and not fetched again.
std::vector<DownloadFileInfo> DownloadConfig::GetDownloadList(const DownloadManifest& remoteManifest,
                                                              const DownloadManifest& localManifest) const {
    std::vector<DownloadFileInfo> list;
    for (const auto& file : remoteManifest.files())
        if (!localManifest.IsBuildIn(file.name()) && !ValidateFile(file))
            list.push_back(file);
    return list;
}

// A refused name, a missing file and an unreadable length all count as invalid rather than as
// errors.
bool DownloadConfig::ValidateFile(const DownloadFileInfo& info) const {
    const auto path = DownloadedFile(info.name());
    if (!path || !FileExists(*path))
        return false;
    // The length first: a file of the wrong size is not worth hashing.
    std::error_code error;
    const auto length = fs::file_size(*path, error);
    if (error || static_cast<std::int64_t>(length) != info.size())
        return false;
    return Md5Helper::GetFileHash(*path) == info.md5Hash();
}

// Clears the validated flag first, even if the name is refused or no file exists, so the next
// ValidateDownloadContent does its work again.
void DownloadConfig::DeleteFile(const DownloadFileInfo& info) {
    _isDownloadedContentValidated = false;
    const auto path = DownloadedFile(info.name());
    if (!path) {
        Runtime::Log::Error("DownloadConfig: refused the file name '" + info.name() + "'");
        return;
    }
    if (FileExists(*path))
        RemoveFile(*path);
}

void DownloadConfig::DeleteTemporaryFile(const DownloadFileInfo& info) const {
    if (!IsSafeFileName(info.name()))
        return;
    const auto path = TemporaryFile(info.name());
    if (FileExists(path))
        RemoveFile(path);
}

// Cache and file go together; otherwise LoadLocalManifest would keep serving the deleted manifest.
void DownloadConfig::DeleteLocalManifest() {
    _localManifestCache.reset();
    _isDownloadedContentValidated = false;
    if (IsLocalManifestFileExists())
        RemoveFile(localManifestFile());
}

// Takes everything directly in the folder, the local manifest and temporary files included, but
// does not enter subfolders. Paths are collected first because a directory iterator need not
// reflect files removed while it runs.
void DownloadConfig::DeleteAllDownloadedFiles() const {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator it(bundlesDownloadPath(), error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error))
            files.push_back(it->path());
    if (error)
        Runtime::Log::Error("DownloadConfig: cannot list " + bundlesDownloadPath().string() + ": " + error.message());
    for (const auto& file : files)
        RemoveFile(file);
}

// Spares the files that the build-in manifest accepts. The caller passes its own copy of the local
// manifest, since the cache is already reset by then.
void DownloadConfig::DeleteDownloadedFiles(const DownloadManifest& localManifest,
                                           const DownloadManifest& buildInManifest) {
    _isDownloadedContentValidated = false;
    for (const auto& file : localManifest.files()) {
        const auto path = DownloadedFile(file.name());
        if (path && FileExists(*path) && !buildInManifest.ValidateFile(file))
            RemoveFile(*path);
    }
}

} // namespace Halvo::Download
