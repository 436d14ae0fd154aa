/*
 * Turns the manifest's dependency list into a fixed table from name to path and answers lookups
 * from it. Existence questions also go through the download config, whereas GetBundlePath uses the
 * table alone and doesn't touch the disk.
 */
#include "services/bundles/AssetBundleRuntimePathResolver.h"

#include <stdexcept>
#include <system_error>

namespace Halvo::Download::AssetBundleRuntime {

AssetBundleRuntimePathResolver::AssetBundleRuntimePathResolver(const DownloadManifest& manifest,
                                                               DownloadConfig& downloadConfig,
                                                               const std::filesystem::path& buildInPath,
                                                               const std::filesystem::path& downloadPath)
    : _downloadConfig(&downloadConfig) {
    // A shipped entry "ui" gets buildInPath/ui, a downloaded one downloadPath/ui. If a name is
    // listed twice, try_emplace keeps the first entry.
    for (const auto& entry : manifest.dependencies())
        _nameToPath.try_emplace(entry.name(), (entry.isBuildIn() ? buildInPath : downloadPath) / entry.name(),
                                entry.isBuildIn());
}

bool AssetBundleRuntimePathResolver::IsBundleExists(const std::string& bundleName) {
    DownloadConfig& config = Config();
    // Validation precedes the lookup, so it is requested even for shipped and unknown names.
    config.ValidateDownloadContent();
    const auto found = _nameToPath.find(bundleName);
    if (found == _nameToPath.end())
        return false;
    if (found->second.isBuildIn)
        return true;
    // With the error_code overload a file system error reads as "not there" instead of throwing.
    std::error_code error;
    return config.IsLocalManifestFileExists() && std::filesystem::is_regular_file(found->second.fullPath, error);
}

std::filesystem::path AssetBundleRuntimePathResolver::GetBundlePath(const std::string& bundleName) {
    const auto found = _nameToPath.find(bundleName);
    if (found == _nameToPath.end())
        throw std::out_of_range("AssetBundleRuntimePathResolver: the manifest lists no package '" + bundleName + "'");
    return found->second.fullPath;
}

DownloadConfig& AssetBundleRuntimePathResolver::Config() const {
    // The handle reads as null once the config is destroyed, so a lifetime mistake ends in an
    // exception rather than a dangling access.
    if (!_downloadConfig)
        throw std::logic_error("AssetBundleRuntimePathResolver: the download config was destroyed; keep it for the "
                               "resolver's lifetime");
    return *_downloadConfig;
}

} // namespace Halvo::Download::AssetBundleRuntime
