#include "data/global/IntroStatisticsModel.h"
#include "data/loading/Registration.h"
#include "data/root/GlobalData.h"

#include "core/scenes/DefaultScenesManager.h"
#include "core/scenes/SceneManagerProxy.h"
#include "services/bundles/AssetBundleUtils.h"
#include "ui/map/Registration.h"
#include "ui/utils/PriceUtils.h"

#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/PackagedContent.h"
#include "platform/engine/Application.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TimeSpan.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <string>

namespace {

bool IsStartUpScene(const std::string& path) {
    return path.starts_with("Scenes/Loading/");
}

// The game's start as the binary runs it, headless, on the sample content and the packages the build packs, in a
// fresh data folder with no network.
class BootTest : public testing::Test {
protected:
    BootTest() {
        Engine::Application::SetContentPath(HALVO_SOURCE_DIR "/content");
        Engine::Application::SetStreamingAssetsPath(HALVO_STREAMING_DIR);
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        AssetBundles::AssetBundleUtils::SetPathResolver(nullptr);
        Data::Loading::RegisterTypes();
        UI::Map::RegisterTypes();
        UI::Utils::InstallPriceParsers();
        Engine::PackagedContent::InstallSceneLoader();
        Engine::PackagedContent::InstallAssetResolver();
    }
    ~BootTest() override {
        Utils::SceneManagerProxy::SetDefaultInstance(std::make_unique<Utils::DefaultScenesManager>());
        AssetBundles::AssetBundleUtils::SetPathResolver(nullptr);
        Engine::AssetBundle::UnloadAllAssetBundles(true);
    }

    // Starts at the intro; the scene the start-up ends in. Each frame moves the game clock with real time.
    std::string Boot() {
        Engine::SceneManager::LoadScene("Scenes/Loading/Intro", Engine::LoadSceneMode::Single);
        scenario.Tick();
        EXPECT_TRUE(IsStartUpScene(Engine::SceneManager::GetActiveScene().path()));
        Halvo::Testing::Frames frames;
        frames.limit = 2000;
        frames.dt = 0.05;
        frames.beforeFrame = [this](double dt) { scenario.gameClock().Advance(Runtime::TimeSpan::FromSeconds(dt)); };
        const auto reached = [] {
            const std::string& path = Engine::SceneManager::GetActiveScene().path();
            return !path.empty() && !IsStartUpScene(path);
        };
        EXPECT_TRUE(scenario.DrainUntil(reached, frames)) << Errors();
        return Engine::SceneManager::GetActiveScene().path();
    }

    std::string Errors() const {
        std::string errors;
        for (const Runtime::LogEntry& entry : quiet.Entries())
            if (entry.level != Runtime::LogLevel::Info)
                errors += entry.message + "\n";
        return errors;
    }

    Runtime::LogCapture quiet;
    Halvo::Testing::Scenario scenario;
};

TEST_F(BootTest, ANewPlayerWatchesTheIntroAndGoesStraightIntoTheFirstStoryMission) {
    EXPECT_EQ(Boot(), "Scenes/Levels/Level_01_001");

    EXPECT_EQ(Engine::Preferences::GetInt("IntroShowed"), 1);
    const auto* intro = Engine::Resources::Load<Data::IntroStatisticsModel>("Data/IntroStatisticsModel");
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(intro->ShowView);
    EXPECT_TRUE(intro->FullView);
    EXPECT_NEAR(intro->Duration, 21.0f, 0.2f);
    Data::GlobalData* data = Data::GlobalData::instance();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->InitedBaseData);
    ASSERT_NE(data->GetGameSettings(), nullptr);
    EXPECT_EQ(data->GetGameSettings()->MissionID, "01_001_Mission");
    EXPECT_TRUE(Engine::SceneManager::GetSceneByPath("Scenes/Loading/Loading").isLoaded())
        << "the loading scene stays beside the level";
}

TEST_F(BootTest, AReturningPlayerSkipsTheIntroAndGoesToTheMap) {
    Engine::Preferences::SetInt("IntroShowed", 1);
    ASSERT_EQ(Boot(), "Scenes/Levels/Level_01_001");
    Data::GlobalData* first = Data::GlobalData::instance();
    ASSERT_NE(first, nullptr);
    first->GetGameProgress()->AddFinishedMission("01_001_Mission");
    first->SaveGame();
    // A new run: nothing of the last one's content stays loaded (its tables still point into its saved state).
    Engine::SceneManager::LoadScene("Scenes/Loading/Intro", Engine::LoadSceneMode::Single);
    scenario.Tick();
    Engine::AssetBundle::UnloadAllAssetBundles(true);
    Engine::Resources::ResetForTests();
    Engine::PackagedContent::InstallAssetResolver();

    EXPECT_EQ(Boot(), "Scenes/Map") << "the next run starts from the saved state" << Errors();
    const auto* intro = Engine::Resources::Load<Data::IntroStatisticsModel>("Data/IntroStatisticsModel");
    ASSERT_NE(intro, nullptr);
    EXPECT_FALSE(intro->ShowView);
}

} // namespace
