#pragma once

#include "services/bundles/AssetBundleRuntimePathInfo.h"
#include "services/bundles/IAssetBundleRuntimePathResolver.h"

#include "platform/engine/ObjectRef.h"
#include "services/download/DownloadConfig.h"
#include "services/download/DownloadManifest.h"

#include <map>

namespace Halvo::Download::AssetBundleRuntime {

// The manifest's resolver: a shipped package is in `buildInPath`, a downloaded one in `downloadPath`. Only the
// packages of the manifest's dependency list are known. Asking whether one exists first lets the download
// service validate the downloaded content (once per run).
class AssetBundleRuntimePathResolver final : public IAssetBundleRuntimePathResolver {
public:
    // The config must outlive the resolver (it is an asset the app keeps for the whole run).
    AssetBundleRuntimePathResolver(const DownloadManifest& manifest, DownloadConfig& downloadConfig,
                                   const std::filesystem::path& buildInPath, const std::filesystem::path& downloadPath);

    // Shipped: true without looking at the disk. Downloaded: the local manifest and the file must both exist.
    bool IsBundleExists(const std::string& bundleName) override;
    // Throws std::out_of_range for a name the manifest's dependency list lacks; ask IsBundleExists first.
    std::filesystem::path GetBundlePath(const std::string& bundleName) override;

private:
    DownloadConfig& Config() const;

    std::map<std::string, AssetBundleRuntimePathInfo> _nameToPath;
    Engine::ObjectRef<DownloadConfig> _downloadConfig;
};

} // namespace Halvo::Download::AssetBundleRuntime
