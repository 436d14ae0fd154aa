/*
 * Brings the shared engine and bundle state to a known start for each test and clears it again
 * afterwards.
 */
#include "tests/services/bundles/BundlesTestSupport.h"

#include "platform/engine/AssetRegistration.h"
#include "platform/engine/ComponentRegistration.h"

namespace BundlesTest {

BundlesTestBase::BundlesTestBase() {
    Engine::Resources::RegisterType<SampleConfig>("SampleConfig");
    Engine::ComponentRegistry::Register<Marker>("Marker");
    // Packages left loaded by an earlier test would otherwise show up in LoadedNames and change
    // its order.
    Engine::AssetBundle::UnloadAllAssetBundles(true);
    Engine::PackagedContent::InstallSceneLoader();
    Engine::PackagedContent::InstallAssetResolver();
    AssetBundles::AssetBundleUtils::SetPathResolver(nullptr);
}

BundlesTestBase::~BundlesTestBase() {
    AssetBundles::AssetBundleUtils::SetPathResolver(nullptr);
    Engine::AssetBundle::UnloadAllAssetBundles(true);
}

} // namespace BundlesTest
