/*
 * Answers from the name alone without looking at the disk, so a missing file shows up only when
 * something opens the path.
 */
#include "services/bundles/DefaultAssetBundleRuntimePathResolver.h"

#include "platform/engine/Application.h"

namespace AssetBundles {

bool DefaultAssetBundleRuntimePathResolver::IsBundleExists(const std::string&) {
    return true;
}

std::filesystem::path DefaultAssetBundleRuntimePathResolver::GetBundlePath(const std::string& bundleName) {
    return Engine::Application::streamingAssetsPath() / "bundles" / bundleName;
}

} // namespace AssetBundles
