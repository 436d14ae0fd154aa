/*
 * Checks what the download service decides from manifests and files already on disk: which
 * manifest start-up uses, which downloads are kept or deleted, how many bytes are left to fetch
 * and in what order bundles load. The tests write manifests and files through the shared fixture,
 * then look at the result and the folder. Some create a second config with its own build info over
 * the same folders, which behaves like a restart or an app of another version. The last test works
 * without the fixture and loads the config from the source tree.
 */
#include "DownloadConfigFixture.h"

#include "platform/runtime/Log.h"
#include "tests/common/BuildPaths.h"

#include <cstdlib>

using namespace Halvo::Download;
using DownloadTest::DownloadConfigTest;
using DownloadTest::Entry;

namespace {

class RecordingBundleLoader final : public IAssetBundleLoader {
public:
    // Completes at once, so the recorded names are in the order of the calls.
    Engine::Task<> LoadAssetBundleAsync(const std::string& bundleName) override {
        loaded.push_back(bundleName);
        return Engine::Task<>::CompletedTask();
    }
    std::vector<std::string> loaded;
};

} // namespace

TEST_F(DownloadConfigTest, PathsAndAddressesFollowTheBucketLayout) {
    EXPECT_EQ(config->GetVersionName(), "1.4.27");
    // Without a build type the name leaves out the build index, so 1.4.27 becomes 1.4.
    EXPECT_EQ(config->GetVersionName(Halvo::Core::App::BuildType::None), "1.4");
    EXPECT_EQ(config->BuildFileUri("files.manifest"), server.baseUrl() + "/Release/Android/1.4.27/files.manifest");
    EXPECT_EQ(config->buildInManifestFile(), Engine::Application::streamingAssetsPath() / "bundles" / "files.manifest");
    EXPECT_EQ(config->bundlesBuildInPath(), Engine::Application::streamingAssetsPath() / "bundles");
    EXPECT_EQ(config->localManifestFile(), Downloaded("files.manifest"));
    EXPECT_EQ(DownloadConfig::GetPlatformName(), "Android");
}

TEST_F(DownloadConfigTest, StartUpRunsWithTheLocalManifestOnlyWhenItServesThisVersion) {
    const auto buildIn = Manifest({Version}).ToString();
    EXPECT_EQ(Await(config->LoadBuildInAssetBundles()).ToString(), buildIn) << "first start";

    auto current = Manifest({Version});
    // Flagging b makes this manifest's text differ from the build-in one, so the comparison below
    // can tell which of the two was chosen.
    current.SetBuildIn("b.bundle", true);
    WriteLocal(current, a, b);
    // A new object can't reuse what the first config has already loaded and has to decide from the
    // files.
    DownloadConfig fresh;
    fresh.SetBuildInfo(Halvo::Core::App::BuildInfo{1, 4, 27, "", Halvo::Core::App::BuildType::Release});
    EXPECT_EQ(Await(fresh.LoadBuildInAssetBundles()).ToString(), current.ToString()) << "downloaded content";
    EXPECT_TRUE(fresh.IsLocalManifestFileExists());
}

TEST_F(DownloadConfigTest, AnOutdatedLocalManifestGivesWayToTheBuildInOne) {
    // The old download holds the same a as the build-in manifest, and another b.
    auto old = Manifest({"1.4.26"});
    // The dependencies are kept while b's entry is built from other bytes, so a matches the
    // build-in manifest and b does not.
    old = DownloadManifest(old.versions(), {Entry("a.bundle", a), Entry("b.bundle", "old b")}, old.dependencies(), {});
    WriteLocal(old, a, "old b");

    const auto chosen = Await(config->LoadBuildInAssetBundles());
    EXPECT_EQ(chosen.ToString(), Manifest({Version}).ToString());
    // The old manifest goes, but a file whose entry equals the build-in one stays and need not be
    // fetched again.
    EXPECT_FALSE(config->IsLocalManifestFileExists());
    EXPECT_EQ(Read("a.bundle"), a) << "identical to the build-in entry";
    EXPECT_FALSE(std::filesystem::exists(Downloaded("b.bundle")));
}

TEST_F(DownloadConfigTest, ValidationRemovesAlteredFilesAndAnotherVersionsDownloads) {
    // The bytes of a no longer fit its manifest entry while b's still do. One bad file is enough
    // for the content to count as not loaded, yet validation removes only that file.
    WriteLocal(Manifest({Version}), "altered", b);
    EXPECT_FALSE(config->IsLoadedAssetbundles());
    config->ValidateDownloadContent();
    EXPECT_FALSE(std::filesystem::exists(Downloaded("a.bundle")));
    EXPECT_EQ(Read("b.bundle"), b);
    EXPECT_TRUE(config->IsLocalManifestFileExists());

    // Version 2.0.1 is not among the versions the stored manifest serves, so even b, which passed
    // validation above, has to go.
    DownloadConfig other;
    other.SetBuildInfo(Halvo::Core::App::BuildInfo{2, 0, 1, "", Halvo::Core::App::BuildType::Release});
    // A leftover that no manifest lists, to show that clearing another version's downloads covers
    // every plain file in the folder and not just the listed bundles.
    ASSERT_TRUE(Runtime::AtomicFile::WriteAll(Downloaded("c.download"), "partial"));
    std::filesystem::create_directories(Downloaded("folder"));
    EXPECT_FALSE(other.IsLoadedAssetbundles());
    other.ValidateDownloadContent();
    EXPECT_FALSE(std::filesystem::exists(Downloaded("b.bundle")));
    EXPECT_FALSE(std::filesystem::exists(Downloaded("c.download")));
    EXPECT_FALSE(other.IsLocalManifestFileExists());
    EXPECT_TRUE(std::filesystem::is_directory(Downloaded("folder"))) << "sub-folders are left alone";
}

TEST_F(DownloadConfigTest, OldContentIsDeletedExceptWhatShipsWithTheApp) {
    auto local = Manifest({Version});
    // The flag decides what survives: b lies in the download folder like a, but is marked as
    // shipped with the app and is kept.
    local.SetBuildIn("b.bundle", true);
    WriteLocal(local, a, b);
    config->DeletOldDownloadContent();
    EXPECT_FALSE(std::filesystem::exists(Downloaded("a.bundle")));
    EXPECT_EQ(Read("b.bundle"), b);
    // With a deleted the set is incomplete, although b is still there.
    EXPECT_FALSE(config->IsLoadedAssetbundles());
}

TEST_F(DownloadConfigTest, DownloadSizeCountsTheBundlesTheBuildInManifestDoesNotShip) {
    // 5000 for a plus 3000 for b; the 2000 bytes of core are left out because it is build-in.
    EXPECT_EQ(Await(config->CalcDownloadBundlesSize()), 8000);
    auto allBuildIn = Manifest({Version});
    allBuildIn.SetBuildIn("a.bundle", true);
    allBuildIn.SetBuildIn("b.bundle", true);
    // The same config gives a new answer after the file is rewritten, so the size has to follow
    // the manifest on disk and not an earlier result.
    WriteBuildIn(allBuildIn);
    EXPECT_EQ(Await(config->CalcDownloadBundlesSize()), 0);

    // Sizes a manifest claims add up to no more than the 64-bit range holds.
    const auto base = Manifest({Version});
    // Adding two INT64_MAX sizes would overflow a signed 64-bit sum, so the total has to stop at
    // the maximum.
    WriteBuildIn(DownloadManifest(base.versions(),
                                  {{"a.bundle", "md5", "h", 1, INT64_MAX}, {"b.bundle", "md5", "h", 1, INT64_MAX}},
                                  base.dependencies(), {}));
    EXPECT_EQ(Await(config->CalcDownloadBundlesSize()), INT64_MAX);
}

TEST_F(DownloadConfigTest, LoadOrderLoadsTheConfiguredBundlesInOrder) {
    ASSERT_TRUE(Runtime::AtomicFile::WriteAll(Engine::Application::contentPath() / "Ordered.asset.json",
                                              R"({"_loadingOrder": ["core.bundle", "b.bundle", "a.bundle"]})"));
    auto* ordered = Engine::Resources::Load<DownloadConfig>("Ordered");
    ASSERT_NE(ordered, nullptr);
    auto loader = std::make_shared<RecordingBundleLoader>();
    ordered->SetBundleLoader(loader);
    Await(ordered->LoadOrder());
    EXPECT_EQ(loader->loaded, (std::vector<std::string>{"core.bundle", "b.bundle", "a.bundle"}));
}

TEST(DownloadConfigAssetTest, TheSampleConfigLoadsWithItsDefaults) {
    Engine::TestDataRoot root;
    const char* source = std::getenv("HALVO_SOURCE_DIR");
    // The environment variable takes precedence over the path fixed at build time, so the test can
    // run against a source tree in another place.
    Engine::Application::SetContentPath(std::filesystem::path(source ? source : BuildPaths::SourceDir) / "content");
    Halvo::Download::RegisterTypes();
    // Capturing starts before the load so that a failed assertion can print the first logged
    // message.
    Runtime::LogCapture log;
    auto* config = Engine::Resources::Load<DownloadConfig>("Halvo.Download/DownloadConfig");
    ASSERT_NE(config, nullptr) << (log.Messages().empty() ? "" : log.Messages().front());
    EXPECT_EQ(config->buildInManifestFile(), Engine::Application::streamingAssetsPath() / "bundles" / "files.manifest");
    // A find result of 0 means that the address begins with the scheme.
    EXPECT_EQ(config->BuildFileUri("files.manifest").find("https://"), 0u);
    // There is no fixture TearDown here, so the loaded resources are reset by hand.
    Engine::Resources::ResetForTests();
}
