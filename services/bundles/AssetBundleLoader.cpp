#include "services/bundles/AssetBundleLoader.h"

#include "services/bundles/AssetBundleUtils.h"

#include <stdexcept>

namespace Halvo::Download::AssetBundleRuntime {

Engine::Task<> AssetBundleLoader::LoadAssetBundleAsync(const std::string& bundleName) {
    // Awaited outside the condition: GCC 12 mishandles the awaited temporary inside an if condition.
    Engine::AssetBundle* bundle = co_await AssetBundles::AssetBundleUtils::GetAssetBundleAsync(bundleName);
    if (!bundle)
        throw std::runtime_error("AssetBundleLoader: the content package '" + bundleName + "' did not load");
}

} // namespace Halvo::Download::AssetBundleRuntime
