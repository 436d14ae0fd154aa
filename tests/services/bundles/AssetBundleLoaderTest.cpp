/*
 * Runs a load order from the download configuration through the real bundle loader, with packages
 * written to the shipped folder. Each test builds its configuration with Ordered, starts LoadOrder
 * and ticks frames until the task ends, then looks at the loaded packages.
 */
#include "BundlesTestSupport.h"

#include "services/bundles/AssetBundleLoader.h"
#include "services/download/Registration.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Halvo::Download::AssetBundleRuntime::AssetBundleLoader;

class AssetBundleLoaderTest : public BundlesTest::BundlesTestBase {
protected:
    AssetBundleLoaderTest() {
        Halvo::Download::RegisterTypes();
        Write({"default", true, {}, {{"Configs/Sample.asset.json", R"({"$type": "SampleConfig", "_value": 5})"}}});
        Write({"config", true, {}, {{"a.txt", "a"}}});
    }

    // The download configuration as the game loads it, with the real loader plugged in.
    Halvo::Download::DownloadConfig& Ordered(const std::string& order) {
        // The order is pasted in as raw JSON, so the argument has to be the text of an array,
        // brackets and quotes included.
        EXPECT_TRUE(Runtime::AtomicFile::WriteAll(Engine::Application::contentPath() / "Ordered.asset.json",
                                                  R"({"_loadingOrder": )" + order + "}"));
        auto* ordered = Engine::Resources::Load<Halvo::Download::DownloadConfig>("Ordered");
        EXPECT_NE(ordered, nullptr);
        ordered->SetBundleLoader(std::make_shared<AssetBundleLoader>());
        return *ordered;
    }
};

TEST_F(AssetBundleLoaderTest, TheLoadOrderLoadsItsPackagesFromTheShippedFolder) {
    Engine::Task<> loaded = Ordered(R"(["config", "default"])").LoadOrder();
    TickUntil(loaded);
    ASSERT_TRUE(loaded.IsCompletedSuccessfully());
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"config", "default"}));
    BundlesTest::SampleConfig* sample = nullptr;
    // False means that the package was not missing; whether the asset loaded shows in the pointer.
    EXPECT_FALSE(AssetBundles::AssetBundleUtils::CheckAndLoadAsset("default", "Configs/Sample", sample));
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->value, 5);
}

TEST_F(AssetBundleLoaderTest, APackageThatDoesNotLoadStopsTheOrderWithItsName) {
    // Takes away the first package of the order, so "default" would appear among the loaded names
    // if the order went on after the failure.
    std::filesystem::remove(buildInFolder() / "config");
    Engine::Task<> loaded = Ordered(R"(["config", "default"])").LoadOrder();
    TickUntil(loaded);
    ASSERT_TRUE(loaded.IsFaulted());
    try {
        loaded.GetResult();
        FAIL() << "no fault";
    } catch (const std::runtime_error& error) {
        // The quotes are part of the search, so a bare "config" elsewhere in the message does not
        // count.
        EXPECT_NE(std::string(error.what()).find("'config'"), std::string::npos) << error.what();
    }
    EXPECT_TRUE(LoadedNames().empty()) << "nothing after the failed package";
}

} // namespace
