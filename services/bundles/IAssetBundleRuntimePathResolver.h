#pragma once

#include <filesystem>
#include <string>

namespace Halvo::Download::AssetBundleRuntime {

// Where a content package file is and whether it can be loaded now.
class IAssetBundleRuntimePathResolver {
public:
    virtual ~IAssetBundleRuntimePathResolver() = default;

    virtual bool IsBundleExists(const std::string& bundleName) = 0;
    // The full file path; a resolver may throw std::out_of_range for a name it does not know.
    virtual std::filesystem::path GetBundlePath(const std::string& bundleName) = 0;
};

} // namespace Halvo::Download::AssetBundleRuntime
