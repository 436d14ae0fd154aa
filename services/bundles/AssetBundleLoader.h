#pragma once

#include "services/download/IAssetBundleLoader.h"

#include "platform/engine/Task.h"

#include <string>

namespace Halvo::Download::AssetBundleRuntime {

// The download service's package loads (DownloadConfig::LoadOrder) through AssetBundles::AssetBundleUtils: the
// loaded package, else the file the current path resolver names. The package stays loaded.
class AssetBundleLoader final : public IAssetBundleLoader {
public:
    // Faults with std::runtime_error when the package could not be loaded, so the load order stops there rather
    // than run on without its content.
    Engine::Task<> LoadAssetBundleAsync(const std::string& bundleName) override;
};

} // namespace Halvo::Download::AssetBundleRuntime
