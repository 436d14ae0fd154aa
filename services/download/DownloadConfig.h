#pragma once

#include "core/connectivity/IInternetCheck.h"
#include "services/download/DownloadManifest.h"
#include "services/download/DownloadRequestRunner.h"
#include "services/download/DownloadResponse.h"
#include "services/download/DownloadTotalProgress.h"
#include "services/download/IAssetBundleLoader.h"
#include "services/download/LoadingAssetsResponse.h"
#include "services/download/ProgressArgs.h"

#include "core/app/BuildInfo.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Task.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/StaticEvent.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Halvo::Download {

// The content download service (a data asset). Content packages ship inside the app under the streaming-assets
// folder (build-in) or come from the content bucket, laid out as base / build type / "Android" / bucket version /
// file, into the download folder. Three copies of the manifest take part: build-in, local (in the download folder,
// written last by a complete update) and remote. Frame thread only; one update at a time.
//
// Every file name a manifest gives must be a plain name in the download folder: a name with a path separator or
// "..", or one that would clash with the manifest or a temporary file, is refused.
class DownloadConfig : public Engine::DataAsset {
public:
    DownloadConfig();
    ~DownloadConfig() override;

    // Set by the owner, not stored in the asset: the app build (bucket version and build type), the connectivity
    // probe run before every update, and the bundle loader of LoadOrder.
    void SetBuildInfo(Core::App::BuildInfo buildInfo) { _buildInfo = std::move(buildInfo); }
    void SetInternetCheck(std::shared_ptr<Halvo::Core::IInternetCheck> check) {
        _checkInternetConfig = std::move(check);
    }
    void SetBundleLoader(std::shared_ptr<IAssetBundleLoader> loader) { _bundleLoader = std::move(loader); }

    static std::filesystem::path bundlesDownloadPath();
    std::filesystem::path bundlesBuildInPath() const;
    std::filesystem::path localManifestFile() const;
    std::filesystem::path buildInManifestFile() const;
    bool IsLocalManifestFileExists() const;
    static void CreateBundlesDownloadPath();

    // The bucket version name of the app's own build type, or of the given one.
    std::string GetVersionName() const;
    std::string GetVersionName(Core::App::BuildType buildType) const;
    static std::string GetPlatformName();
    // "<base>/<build type>/Android/<bucket version>/<fileName>".
    std::string BuildFileUri(const std::string& fileName) const;

    // Whether the downloaded content is complete and current. Changes nothing on disk.
    bool IsLoadedAssetbundles();
    // Once per run (until something is deleted): removes downloaded files of another bucket version or failing MD5.
    void ValidateDownloadContent();
    // Deletes the downloaded files of the local manifest that are not build-in.
    void DeletOldDownloadContent();
    // The manifest to run with at start: the local one when it serves this bucket version, else the build-in one
    // (then outdated downloads are deleted).
    Engine::Task<DownloadManifest> LoadBuildInAssetBundles();
    // Bytes of the bundles that the build-in manifest marks as downloaded, held at the 64-bit limits.
    Engine::Task<std::int64_t> CalcDownloadBundlesSize();
    // The content update. Never faults: failures come back as a status and are logged once.
    Engine::Task<LoadingAssetsResponse> DownloadAssetBundles();
    // Loads the bundles of the loading order one after another.
    Engine::Task<> LoadOrder();
    // Stops the running request; the update waiting on it never completes. For the owner's destruction.
    void Cleanup();

    const std::vector<std::string>& loadingOrder() const { return _loadingOrder; }

    // Progress of the running update, on every received chunk.
    Runtime::StaticEvent<const ProgressArgs&> progress;

    HALVO_FIELDS(DownloadConfig, HALVO_FIELD(_bundlesUri, "_bundlesUri"), HALVO_FIELD(_loadingOrder, "_loadingOrder"),
                 HALVO_FIELD(_buildInPath, "_buildInPath"), HALVO_FIELD(_manifestName, "_manifestName"),
                 HALVO_FIELD(_downloadExt, "_downloadExt"),
                 HALVO_FIELD(_manifestsSearchPattern, "_manifestsSearchPattern"),
                 HALVO_FIELD(_bufferCapacity, "bufferCapacity"),
                 HALVO_FIELD(_loadBundlesInEditor, "_loadBundlesInEditor"))

private:
    enum class FileDownload { Downloaded, Failed };
    enum class RangeReply { Complete, Interrupted, Mismatch, Refused };

    // Manifests and files in the download folder (DownloadConfig.cpp).
    const DownloadManifest& LoadLocalManifest();
    Engine::Task<DownloadManifest> LoadBuildInManifest() const;
    bool IsSafeFileName(const std::string& name) const;
    std::optional<std::filesystem::path> DownloadedFile(const std::string& name) const;
    std::filesystem::path TemporaryFile(const std::string& name) const;
    bool AllFilesExist(const DownloadManifest& manifest) const;
    std::vector<DownloadFileInfo> GetDownloadList(const DownloadManifest& remoteManifest,
                                                  const DownloadManifest& localManifest) const;
    bool ValidateFile(const DownloadFileInfo& info) const;
    void DeleteFile(const DownloadFileInfo& info);
    void DeleteTemporaryFile(const DownloadFileInfo& info) const;
    void DeleteLocalManifest();
    void DeleteAllDownloadedFiles() const;
    void DeleteDownloadedFiles(const DownloadManifest& localManifest, const DownloadManifest& buildInManifest);

    // Requests (DownloadConfigUpdate.cpp).
    Engine::Task<LoadingAssetsResponse> Update();
    Engine::Task<std::optional<LoadingAssetsResponse>>
    DownloadAndValidate(const DownloadFileInfo& info, std::shared_ptr<DownloadTotalProgress> totalProgress);
    Engine::Task<DownloadResponse<std::optional<DownloadManifest>>> DownloadRemoteManifest();
    Engine::Task<DownloadResponse<std::string>> DownloadString(const std::string& fileName);
    Engine::Task<FileDownload> DownloadFile(const DownloadFileInfo& info,
                                            std::shared_ptr<DownloadTotalProgress> totalProgress);
    Engine::Task<RangeReply> RequestRange(const DownloadFileInfo& info, std::int64_t first,
                                          std::shared_ptr<DownloadTotalProgress> totalProgress);
    std::size_t receiveBufferBytes() const;
    void OnProgress(const ProgressArgs& e);

    std::string _bundlesUri;
    std::vector<std::string> _loadingOrder;
    std::string _buildInPath = "bundles";
    std::string _manifestName = "files.manifest";
    std::string _downloadExt = ".download";
    std::string _manifestsSearchPattern = "*.manifest";
    std::int32_t _bufferCapacity = 1024; // KiB per request
    bool _loadBundlesInEditor = false;

    Core::App::BuildInfo _buildInfo;
    std::shared_ptr<Halvo::Core::IInternetCheck> _checkInternetConfig;
    std::shared_ptr<IAssetBundleLoader> _bundleLoader;
    std::optional<DownloadManifest> _localManifestCache;
    bool _isDownloadedContentValidated = false;
    // Declared last, so destroyed first: the coroutines it releases still find the rest alive.
    std::unique_ptr<DownloadRequestRunner> _runner;
};

} // namespace Halvo::Download
