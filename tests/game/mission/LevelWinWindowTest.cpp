/*
 * Opens the win window through the HUD facade and follows it from filling to closing. The
 * mission's result goes in as one record, whose TakeBonus callback counts the bonuses given. A
 * scripted advert that always finishes stands behind the advert button, and the pause count is
 * compared with its value before the opening.
 */
#include "game/presentation/GUIController.h"
#include "game/presentation/MissionWinWindow.h"
#include "tests/common/Scenario.h"
#include "tests/common/ScriptedAds.h"
#include "tests/common/windows/WindowDriver.h"
#include "tests/game/mission/LevelTemplateScene.h"
#include "ui/framework/GamePause.h"

#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/sdk/ads/MediationSdk.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Game {
namespace {

// The level template's win window as the HUD facade opens it: filled, pausing, and its advert button giving the
// bonus through the adverts service.
TEST(LevelWinWindowTest, TheHudOpensTheFilledWindowAndItsAdvertButtonGivesTheBonus) {
    // The mediation state is static, so it is reset both before the scripted adverts are installed
    // and at the end.
    Engine::Sdk::Ads::Mediation::Reset();
    Halvo::Testing::Scenario scenario;
    Halvo::Testing::WindowDriver driver{scenario};
    std::vector<std::string> journal;
    Halvo::Testing::ScriptedAds::Install(journal, Halvo::Ads::AdsShowResult::Finished);
    Engine::SceneObject* level = Testing::StartLevelTemplate(scenario);
    // A level that fails to load is still returned, so the recorded failure is what stops the test
    // here.
    ASSERT_FALSE(HasFailure());

    auto* hud = level->GetComponentInChildren<UI::GUIController>(true);
    auto* window = level->GetComponentInChildren<UI::Elements::MissionWinWindow>(true);
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(window, nullptr);
    const int pauses = UI::GamePause::refCount();
    auto info = std::make_shared<MissionFinishedInfo>();
    info->Gold = 60;
    info->bonusCount = 30;
    info->AdvertisingEnable = true;
    int bonus = 0;
    info->TakeBonus = [&bonus] { ++bonus; };

    hud->OpenMissionFinishWindow(info);
    scenario.Tick();
    EXPECT_TRUE(window->IsOpened());
    EXPECT_EQ(UI::GamePause::refCount(), pauses + 1);
    EXPECT_EQ(driver.Find(window->sceneObject(), "Rewards/Money/Count")->GetComponent<Engine::UI::Text>()->text(),
              "60");

    ASSERT_TRUE(driver.Click(*driver.Find(window->sceneObject(), "BonusPanel/Advertising/Watch")));
    scenario.Tick();
    // One click must show exactly one rewarded advert, and its finish gives the bonus once.
    EXPECT_EQ(journal, std::vector<std::string>{"advert RewardedVideo"});
    EXPECT_EQ(bonus, 1);
    EXPECT_TRUE(driver.Find(window->sceneObject(), "BonusPanel/Bonus")->activeSelf());

    hud->CloseMissionFinishWindow();
    // No frame runs in between: closing takes effect and gives the pause back within the call.
    EXPECT_FALSE(window->IsOpened());
    EXPECT_EQ(UI::GamePause::refCount(), pauses);
    Engine::Application::SetContentPath({});
    Engine::Sdk::Ads::Mediation::Reset();
}

} // namespace
} // namespace Game
