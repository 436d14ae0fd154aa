#pragma once

#include "services/bundles/IAssetBundleRuntimePathResolver.h"

namespace AssetBundles {

// The resolver before a manifest is known: every name is a shipped package in "<streaming assets>/bundles".
class DefaultAssetBundleRuntimePathResolver final
    : public Halvo::Download::AssetBundleRuntime::IAssetBundleRuntimePathResolver {
public:
    bool IsBundleExists(const std::string& bundleName) override;
    std::filesystem::path GetBundlePath(const std::string& bundleName) override;
};

} // namespace AssetBundles
