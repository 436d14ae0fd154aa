/*
 * Loads the application's configuration assets by name and checks the typed values that come out.
 * Two tests read the content folder of the source tree and so pin what ships with the game;
 * another writes small JSON files first, to pin the stored field names and the defaults behind
 * them. The fixture registers the types before any load, and its log capture lets a test demand
 * that loading reported nothing.
 */
#include "core/app/Registration.h"

#include "core/app/AppBundleIdConfig.h"
#include "core/app/AppUrlsConfig.h"
#include "core/app/AppVersionConfig.h"
#include "core/app/BuildInfoAsset.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Log.h"
#include "tests/common/BuildPaths.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Halvo::Core::App {
namespace {

using App::BuildInfo;
using App::BuildInfoAsset;
using App::BuildType;
using Engine::Resources;

class CoreAssetsTest : public testing::Test {
protected:
    CoreAssetsTest() { RegisterTypes(); }

    // Call this before the first Load of a test, since assets are looked up under the content
    // path.
    void UseShippedContent() {
        Engine::Application::SetContentPath(std::filesystem::path(BuildPaths::SourceDir) / "content");
    }

    Engine::TestDataRoot root;
    Halvo::Testing::TestWorld world;
    Runtime::LogCapture log;
};

TEST_F(CoreAssetsTest, TheShippedBuildInfoIsAReleaseOfOneZero) {
    UseShippedContent();
    const BuildInfoAsset* asset = Resources::Load<BuildInfoAsset>(BuildInfoAsset::resourcePath);
    ASSERT_NE(asset, nullptr);
    const BuildInfo info = *asset; // the value, copied out of the cached asset
    // The index 1 differs from the default 0 of a plain BuildInfo, so this text can only come from
    // the file.
    EXPECT_EQ(info.GetFullVersionName(), "1.0.1");
    EXPECT_EQ(info.configurationName, "Release");
    EXPECT_EQ(info.buildType, BuildType::Release);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(CoreAssetsTest, TheShippedConfigurations) {
    UseShippedContent();
    const auto* version = Resources::Load<App::AppVersionConfig>("AppVersionConfig");
    const auto* bundle = Resources::Load<App::AppBundleIdConfig>("AppBundleIdConfig");
    const auto* urls = Resources::Load<AppUrlsConfig>("AppUrlsConfig");
    // All three pointers are dereferenced below, so the test stops here if one is null.
    ASSERT_TRUE(version && bundle && urls);
    EXPECT_EQ(version->GetVersionName(), "1.0");
    EXPECT_EQ(bundle->bundleId(), "ru.quarnel.game_id");
    EXPECT_FALSE(urls->url().empty());
}

TEST_F(CoreAssetsTest, FieldsAreReadByTheirStoredNamesOverTheDefaults) {
    const auto write = [](const char* path, const char* text) {
        // ASSERT_TRUE returns from the function it stands in, which works here because the lambda
        // returns void.
        ASSERT_TRUE(Runtime::AtomicFile::WriteAll(Engine::Application::contentPath() / path, text));
    };
    write("BuildInfo.asset.json", R"({"major":2,"minor":5,"internalBuildIndex":318,"buildType":2})");
    // major is left out and keeps its default 1, which gives "1.7" below.
    write("Version.asset.json", R"({"minor":7})");
    write("Bundle.asset.json", "{}");
    write("Urls.asset.json", R"({"_iosUrl":"ios","_androidUrl":"android","_defaultUrl":"default"})");

    const auto* info = Resources::Load<BuildInfoAsset>("BuildInfo");
    ASSERT_NE(info, nullptr);
    // Build type 2 reads as Debug, and Debug gets the long form with the index.
    EXPECT_EQ(info->value().GetBucketVersionName(info->buildType), "2.5.318");
    EXPECT_EQ(info->buildType, BuildType::Debug);
    // A field missing from the file stays at its default, here empty text.
    EXPECT_EQ(info->configurationName, "");
    EXPECT_EQ(Resources::Load<App::AppVersionConfig>("Version")->GetVersionName(), "1.7");
    EXPECT_EQ(Resources::Load<App::AppBundleIdConfig>("Bundle")->bundleId(), "ru.quarnel.game_id");
    EXPECT_EQ(Resources::Load<AppUrlsConfig>("Urls")->url(), "android"); // the game is built for Android
}

TEST_F(CoreAssetsTest, TypesAreKnownByTheirNames) {
    RegisterTypes(); // again: nothing changes
    for (const char* name : {"BuildInfo", "AppVersionConfig", "AppBundleIdConfig", "AppUrlsConfig"})
        EXPECT_NE(Resources::FindType(name), nullptr) << name;
    // The name leads to the asset class, not to the plain BuildInfo value that it carries.
    EXPECT_EQ(Resources::FindType("BuildInfo")->type, std::type_index(typeid(BuildInfoAsset)));
}

} // namespace
} // namespace Halvo::Core::App
