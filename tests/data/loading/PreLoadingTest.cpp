/*
 * Runs the start-up scene's window and the atlas loader against packed content, with the scenario
 * supplying the frames. The fixture prepares process-wide state (content paths, packages,
 * registered types, a download configuration), and the tests build the window, run frames and look
 * at the active scene, the loaded packages and the default services that start-up has replaced.
 * Because those services are shared by the whole process, the fixture puts them back afterwards.
 * The atlas test needs no packages and stands apart from the fixture.
 */
#include "data/loading/AtlasLoader.h"
#include "data/loading/PreLoadingWindow.h"
#include "data/loading/Registration.h"

#include "data/startup/DownloadController.h"
#include "services/bundles/AssetBundleUtils.h"
#include "services/download/DownloadConfig.h"
#include "services/users/HalvoStorage.h"

#include "core/scenes/AssetsBundlesScenesManager.h"
#include "core/scenes/DefaultScenesManager.h"
#include "core/scenes/SceneManagerProxy.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/PackagedContent.h"
#include "platform/engine/Application.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Log.h"
#include "tests/common/BuildPaths.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Halvo::Users::Storage::HalvoStorage;
using Halvo::Users::Storage::StorageType;

// The pre-loading scene's two components over the content packages the build packs, in a fresh data folder.
class PreLoadingTest : public testing::Test {
protected:
    // The members are built before this body runs, so the scenario is already in place when the
    // content path is read. Packages left from an earlier test are unloaded first, and the
    // configuration is on disk before Create loads it.
    PreLoadingTest() {
        Engine::Application::SetStreamingAssetsPath(BuildPaths::StreamingDir);
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        Engine::PackagedContent::InstallSceneLoader();
        Data::Loading::RegisterTypes();
        // A constructor cannot use the ASSERT macros, which return from the function, so a failed
        // write is recorded and the test goes on. The loading order names one package, default,
        // which the first test later finds among the loaded ones.
        EXPECT_TRUE(Runtime::AtomicFile::WriteAll(
            Engine::Application::contentPath() / "Halvo.Download" / "DownloadConfig.asset.json",
            R"({"_bundlesUri": "http://127.0.0.1:9/none", "_loadingOrder": ["default"]})"));
    }
    // Start-up swaps the default storage, scene manager and path resolver for the whole process;
    // without this they would leak into the next test. The body runs before the members are
    // destroyed, so the saved storage is still held here.
    ~PreLoadingTest() override {
        HalvoStorage::ExchangeDefaultStorage(_storage);
        Utils::SceneManagerProxy::SetDefaultInstance(std::make_unique<Utils::DefaultScenesManager>());
        AssetBundles::AssetBundleUtils::SetPathResolver(nullptr);
        Engine::AssetBundle::UnloadAllAssetBundles(true);
    }

    // The controller gets its configuration before the window is pointed at it. The scene object
    // keeps the components and the caller receives a plain reference, through which it can set
    // more, such as the migration controller, before running frames.
    Data::PreLoadingWindow& Create(const std::string& next) {
        auto* object = Engine::SceneObject::Create("PreLoading");
        auto* download = object->AddComponent<Data::DownloadController>();
        download->SetDownloadConfig(
            Engine::Resources::Load<Halvo::Download::DownloadConfig>("Halvo.Download/DownloadConfig"));
        auto* window = object->AddComponent<Data::PreLoadingWindow>();
        window->SetDownloadController(download);
        window->SetNextScenePath(next);
        return *window;
    }

    // Sorted, so the result does not depend on the order in which the packages were loaded.
    static std::vector<std::string> LoadedPackages() {
        std::vector<std::string> names;
        for (const auto* bundle : Engine::AssetBundle::GetAllLoadedAssetBundles())
            names.push_back(bundle->name());
        std::sort(names.begin(), names.end());
        return names;
    }

    Runtime::LogCapture quiet;
    Halvo::Testing::Scenario scenario;

private:
    // Taken while the fixture is constructed, before a test can exchange the default, and kept
    // alive by this pointer until the destructor hands it back.
    std::shared_ptr<Halvo::Users::Storage::IStorage> _storage = HalvoStorage::defaultStorage();
};

TEST_F(PreLoadingTest, PreLoadingInstallsTheShippedContentAndLoadsTheNextSceneFromItsPackage) {
    Engine::Preferences::SetString("SaveLoadData", "old save");
    auto files = std::make_shared<Halvo::Users::UserFilesConfig>();
    files->files = {"SaveLoadData"};
    Data::PreLoadingWindow& window = Create("Scenes/Start");
    // The save starts in the key-value preferences, the one older storage listed, and has to end
    // in the storage named last. The text written above is read back through the default storage
    // below.
    window.SetMigrationController(std::make_shared<Halvo::Users::UserFilesMigrationController>(
        files, std::vector<StorageType>{StorageType::KeyValuePrefs}, StorageType::AndroidFiles));

    ASSERT_TRUE(scenario.DrainUntil([] { return Engine::SceneManager::GetActiveScene().path() == "Scenes/Start"; }));

    EXPECT_EQ(Engine::Screen::sleepTimeout(), Engine::Screen::NeverSleep);
    EXPECT_EQ(HalvoStorage::defaultStorage()->Read("SaveLoadData").value(), "old save")
        << "the older storage's file is in the current one";
    // The pointer form of the cast gives null on a wrong type, so a scene manager that was not
    // replaced fails the check instead of throwing.
    EXPECT_NE(dynamic_cast<Utils::AssetsBundlesScenesManager*>(&Utils::SceneManagerProxy::defaultInstance()), nullptr);
    EXPECT_TRUE(Utils::SceneManagerProxy::defaultInstance().IsSceneAvailable("Scenes/Map"));
    const auto packages = LoadedPackages();
    EXPECT_TRUE(std::find(packages.begin(), packages.end(), "default") != packages.end()) << "the load order";
    EXPECT_TRUE(std::find(packages.begin(), packages.end(), "scenes_scenes") != packages.end())
        << "the scene came from its package";
    EXPECT_TRUE(AssetBundles::AssetBundleUtils::ExistAssetBundle("global_map")) << "the manifest's resolver";
}

TEST_F(PreLoadingTest, AStartThatCannotLoadItsContentStopsWithALoggedError) {
    std::filesystem::remove(Engine::Application::contentPath() / "Halvo.Download" / "DownloadConfig.asset.json");
    Engine::Resources::ResetForTests();
    // Built by hand and not through Create, so the window has neither a download controller nor a
    // configuration to start with.
    auto* object = Engine::SceneObject::Create("PreLoading");
    auto* window = object->AddComponent<Data::PreLoadingWindow>();
    window->SetNextScenePath("Scenes/Start");
    // A fixed number of frames, since the expected outcome is that the scene does not change and
    // there is no condition to wait for.
    scenario.Tick(Halvo::Testing::FrameTime, 3);
    EXPECT_TRUE(quiet.Contains(Runtime::LogLevel::Error, "PreLoadingWindow: the start-up stopped"));
    EXPECT_NE(Engine::SceneManager::GetActiveScene().path(), "Scenes/Start");
}

TEST(AtlasLoader, AnswersAnAtlasMissingFromTheDefaultPackageWithNothingOnlyWhileEnabled) {
    Halvo::Testing::Scenario scenario;
    Runtime::LogCapture log;
    auto* loader = Engine::SceneObject::Create("Atlas")->AddComponent<Data::AtlasLoader>();
    int answers = 0;
    // A marker that is not null and is never dereferenced. If the callback were skipped or passed
    // something else, the null check below would fail.
    Engine::Render::SpriteAtlas* answered = reinterpret_cast<Engine::Render::SpriteAtlas*>(1);
    Engine::Render::SpriteAtlasManager::RequestAtlas("icons", [&](Engine::Render::SpriteAtlas* atlas) {
        ++answers;
        answered = atlas;
    });
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(answered, nullptr);
    EXPECT_TRUE(log.Contains("Atlas requested icons"));
    EXPECT_TRUE(log.Contains("Atlas response is null"));

    loader->SetEnabled(false);
    // Counted after the loader is disabled, so anything logged by the disabling itself is left
    // out. The callback still runs and raises the count to 2, while the unchanged log shows the
    // loader took no part.
    const auto before = log.Messages().size();
    Engine::Render::SpriteAtlasManager::RequestAtlas("icons", [&](Engine::Render::SpriteAtlas*) { ++answers; });
    EXPECT_EQ(answers, 2) << "with no listener the engine answers nothing itself";
    EXPECT_EQ(log.Messages().size(), before);
}

} // namespace
