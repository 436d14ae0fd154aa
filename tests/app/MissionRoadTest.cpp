#include "tests/app/GameBoot.h"

#include "data/inventory/Inventory.h"
#include "data/loading/LoadingWindow.h"
#include "data/models/CurrencyType.h"
#include "data/models/GameProgressModel.h"
#include "data/root/GlobalData.h"
#include "game/player/Player.h"
#include "game/presentation/MissionFailWindow.h"
#include "game/presentation/MissionWinWindow.h"
#include "game/presentation/ResurrectWindow.h"
#include "game/units/ChangeHPInfo.h"
#include "game/units/HealthController.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/PackagedContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/ui/Button.h"
#include "tests/common/battle/HeroDriver.h"
#include "tests/common/windows/WindowDriver.h"
#include "ui/map/MissionButton.h"
#include "ui/map/StorylineUIController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

using Metagame::CurrencyType;

constexpr double StepTime = 0.02;
constexpr const char* FirstMission = "01_001_Mission";
constexpr const char* FirstLevel = "Scenes/Levels/Level_01_001";

using AppTesting::ActiveScene;

// The first story mission played from the keyboard as a returning player plays it: the intro seen and the
// tutorial done, the mission started through the hand-over record by the loading window, fixed steps.
class MissionRoadTest : public AppTesting::GameBoot {
protected:
    // The first run ends in the first mission; the player leaves it with the tutorial done, and the next run (a
    // returning player's) starts the still unfinished mission through the hand-over record again.
    void StartFirstMission() {
        Engine::Preferences::SetInt("IntroShowed", 1);
        ASSERT_EQ(Boot(), FirstLevel) << Errors();
        Data::GlobalData::instance()->GetGameProgress()->TutorialCompleted = true;
        Data::GlobalData::instance()->SaveGame();
        NewRun();
        ASSERT_EQ(Boot(), FirstLevel) << Errors();
        root = Data::GlobalData::instance();
        ASSERT_NE(root, nullptr);
        ASSERT_EQ(root->GetGameSettings()->MissionID, FirstMission);
        ASSERT_TRUE(PlayUntil([] { return HeroDriver::Hero() && !Data::LoadingWindow::instance()->isSwitching(); }))
            << Errors();
        goldBefore = Count(CurrencyType::Gold);
        const std::string& chest = Rewards().ChestItemID;
        const auto* item = chest.empty() ? nullptr : root->GetInventory()->GetItem(chest);
        chestsBefore = item ? item->Count() : 0;
        experienceBefore = Count(CurrencyType::PlayerExperience);
    }

    void Step() {
        scenario.gameClock().Advance(Runtime::TimeSpan::FromSeconds(StepTime));
        scenario.Tick(StepTime);
    }

    // The hero's feet on the floor at x, one frame.
    void PutHero(float x) {
        HeroDriver::Hero()->transform().SetPosition(Engine::Vector3(x, 0.05f));
        Step();
    }
    void Lose();

    std::int32_t Count(CurrencyType type) { return root->GetInventory()->GetCarrencyCount(type, 0); }
    Game::MissionRewardInfo& Rewards() { return root->GetGameSettings()->MissionRewardModel; }

    using HeroDriver = Halvo::Testing::HeroDriver;

    Data::GlobalData* root = nullptr;
    std::int32_t goldBefore = 0;
    std::int32_t experienceBefore = 0;
    std::int32_t chestsBefore = 0;
    HeroDriver hero{[this] { Step(); }};
    Halvo::Testing::WindowDriver windows{scenario, [] {
                                             Halvo::Testing::Frames frames;
                                             frames.dt = StepTime;
                                             frames.limit = 1000;
                                             return frames;
                                         }()};
};

// A mission lost: the hero dies (its potions spent first), the resurrect offer's countdown runs out, and the fail
// window is open.
void MissionRoadTest::Lose() {
    Game::Player::Player* player = HeroDriver::Hero();
    ASSERT_NE(player, nullptr);
    // Each blow leaves the last point and the hero drinks one of the new player's potions, one each cooldown,
    // until none is left.
    for (int blow = 0; blow < 10 && !player->IsDead(); ++blow) {
        player->Kill();
        hero.Wait(110);
    }
    ASSERT_TRUE(player->IsDead());
    auto* resurrect = Engine::Object::FindObjectOfType<UI::Elements::ResurrectWindow>(true);
    auto* fail = Engine::Object::FindObjectOfType<UI::Elements::MissionFailWindow>(true);
    ASSERT_NE(resurrect, nullptr);
    ASSERT_NE(fail, nullptr);
    ASSERT_TRUE(hero.WaitFor([resurrect] { return resurrect->IsOpened(); }, 300)) << "the offer to resurrect\n"
                                                                                  << Errors();
    ASSERT_TRUE(hero.WaitFor([fail] { return fail->IsOpened(); }, 600)) << "the offer refused by waiting it out";
}

TEST_F(MissionRoadTest, TheHeroTakesGoldReachesTheFinishWinsAndTheRewardsAreSaved) {
    StartFirstMission();
    ASSERT_FALSE(HasFatalFailure());
    // Past the ledge block, the first fighter and the first crate to the first reward sphere at the keyboard, then
    // over the wall, the spikes, the hooks and the platforms to the door room; then before the finish (the door
    // room's fight is not played here).
    ASSERT_TRUE(hero.SteerTo(32.0f));
    ASSERT_TRUE(hero.WaitFor([this] { return Rewards().GoldBag > 0; }, 300)) << "the first sphere's gold";
    ASSERT_TRUE(hero.SteerTo(98.0f)) << Errors();
    PutHero(118.0f);
    auto* win = Engine::Object::FindObjectOfType<UI::Elements::MissionWinWindow>(true);
    ASSERT_NE(win, nullptr);
    // The finish stops the hero as it enters.
    ASSERT_TRUE(hero.SteerTo(120.5f));
    ASSERT_TRUE(hero.WaitFor([win] { return win->IsOpened(); }, 600)) << Errors();

    const Game::MissionRewardInfo rewards = Rewards();
    const std::int32_t gold = rewards.GoldBag + rewards.GoldEnemy + rewards.GoldDestructible;
    EXPECT_GT(gold, 0);
    EXPECT_EQ(Count(CurrencyType::Gold), goldBefore + gold);
    ASSERT_NE(rewards.RewardInfo, nullptr);
    EXPECT_EQ(Count(CurrencyType::PlayerExperience), experienceBefore + rewards.RewardInfo->TotalExp);
    EXPECT_GT(rewards.RewardInfo->TotalExp, 0);
    ASSERT_FALSE(rewards.ChestItemID.empty()) << "the first mission gives a chest";
    const auto chests = [this, &rewards] {
        const auto* item = root->GetInventory()->GetItem(rewards.ChestItemID);
        return item ? item->Count() : 0;
    };
    EXPECT_EQ(chests(), chestsBefore + rewards.ChestCount);
    const auto& finished = root->GetGameProgress()->StorylineFinishedMissions;
    EXPECT_NE(std::find(finished.begin(), finished.end(), FirstMission), finished.end());

    ASSERT_TRUE(windows.Click(*windows.Find(win->sceneObject(), "ToMap")));
    ASSERT_TRUE(PlayUntil([] { return ActiveScene() == "Scenes/Map"; })) << Errors();

    // The next run starts from the saved state: on the map, with the rewards.
    const std::int32_t goldWon = Count(CurrencyType::Gold);
    const std::int32_t experience = Count(CurrencyType::PlayerExperience);
    const std::int32_t chestsWon = chests();
    NewRun();
    ASSERT_EQ(Boot(), "Scenes/Map") << Errors();
    root = Data::GlobalData::instance();
    EXPECT_EQ(Count(CurrencyType::Gold), goldWon);
    EXPECT_EQ(Count(CurrencyType::PlayerExperience), experience);
    EXPECT_EQ(chests(), chestsWon);
    const auto& saved = root->GetGameProgress()->StorylineFinishedMissions;
    EXPECT_NE(std::find(saved.begin(), saved.end(), FirstMission), saved.end());
    // The map opens the next mission once the storyline has refreshed.
    ASSERT_TRUE(PlayUntil([] {
        auto* storyline = Engine::Object::FindObjectOfType<UI::Map::StorylineUIController>();
        return storyline && storyline->currentMission();
    })) << Errors();
    const UI::Map::MissionButton* next =
        Engine::Object::FindObjectOfType<UI::Map::StorylineUIController>()->currentMission();
    EXPECT_TRUE(next->HasMissionPositionID("MapPoint_01_002"));
    EXPECT_EQ(next->GetState(), Metagame::StorylineMissionState::Enable);
    ASSERT_NE(next->battleMissionInfo(), nullptr);
    EXPECT_EQ(next->battleMissionInfo()->ID, "01_002_Mission");
}

TEST_F(MissionRoadTest, ALostMissionAddsNoGoldCountsAsALossAndFromTheMapATapPlaysItAgain) {
    StartFirstMission();
    ASSERT_FALSE(HasFatalFailure());
    const auto difficulty = root->GetGameProgress()->GetAdaptiveModifiersModel();
    ASSERT_TRUE(hero.SteerTo(20.0f));
    PutHero(32.0f);
    ASSERT_TRUE(hero.WaitFor([this] { return Rewards().GoldBag > 0; }, 300)) << "gold gathered, then lost";
    Lose();
    ASSERT_FALSE(HasFatalFailure());

    auto* fail = Engine::Object::FindObjectOfType<UI::Elements::MissionFailWindow>(true);
    ASSERT_TRUE(windows.Click(*windows.Find(fail->sceneObject(), "Panel/Buttons/ToMap")));
    ASSERT_TRUE(PlayUntil([] { return ActiveScene() == "Scenes/Map"; })) << Errors();
    EXPECT_EQ(Count(CurrencyType::Gold), goldBefore);
    const auto& finished = root->GetGameProgress()->StorylineFinishedMissions;
    EXPECT_EQ(std::find(finished.begin(), finished.end(), FirstMission), finished.end());
    const auto& after = root->GetGameProgress()->GetAdaptiveModifiersModel();
    ASSERT_FALSE(after.DifficultyModifierModels.empty()) << "the story mission's difficulty moved";
    for (const auto& model : after.DifficultyModifierModels)
        EXPECT_LT(model.Modifier, difficulty.GetModifier(model.DifficultyID)) << "eased, as after a loss";

    // The mission is still open on the map, and a tap on its point plays it again.
    const UI::Map::MissionButton* point = nullptr;
    ASSERT_TRUE(PlayUntil([&point] {
        auto* storyline = Engine::Object::FindObjectOfType<UI::Map::StorylineUIController>();
        point = storyline ? storyline->currentMission() : nullptr;
        return point != nullptr;
    })) << Errors();
    EXPECT_TRUE(point->HasMissionPositionID("MapPoint_01_001"));
    EXPECT_EQ(point->GetState(), Metagame::StorylineMissionState::Enable);
    auto* tap = point->sceneObject().GetComponentInChildren<Engine::UI::Button>(true);
    ASSERT_NE(tap, nullptr);
    ASSERT_TRUE(windows.Click(tap->sceneObject()));
    ASSERT_TRUE(PlayUntil([] { return ActiveScene() == FirstLevel && HeroDriver::Hero(); })) << Errors();
    EXPECT_EQ(root->GetGameSettings()->MissionID, FirstMission);
    EXPECT_EQ(Rewards().GoldBag, 0) << "a new start";
}

TEST_F(MissionRoadTest, TheFailWindowsRestartLoadsTheLevelAgain) {
    StartFirstMission();
    ASSERT_FALSE(HasFatalFailure());
    const Engine::ObjectRef<Game::Player::Player> first(HeroDriver::Hero());
    Lose();
    ASSERT_FALSE(HasFatalFailure());
    auto* fail = Engine::Object::FindObjectOfType<UI::Elements::MissionFailWindow>(true);
    const Engine::ObjectRef<UI::Elements::MissionFailWindow> oldWindow(fail);
    ASSERT_TRUE(windows.Click(*windows.Find(fail->sceneObject(), "Panel/Buttons/Restart")));
    ASSERT_TRUE(hero.WaitFor(
        [&] {
            Game::Player::Player* now = HeroDriver::Hero();
            return !oldWindow && !first && now && !now->IsDead() && !Data::LoadingWindow::instance()->isSwitching();
        },
        1500))
        << Errors();
    EXPECT_EQ(ActiveScene(), FirstLevel);
    EXPECT_EQ(Rewards().GoldBag, 0) << "a new start";
    EXPECT_TRUE(hero.SteerTo(5.0f)) << "the new hero answers the keyboard";
}

} // namespace

// The first crate bars the way; the hero breaks it by keys alone. A crate the attack sensors cannot see stops the
// hero for good.
TEST_F(MissionRoadTest, TheHeroBreaksTheFirstCrateAndWalksOn) {
    StartFirstMission();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(hero.SteerTo(30.0f)) << Errors();
    const auto controllers = Engine::Object::FindObjectsOfType<Game::Units::HealthController>(true);
    const auto crate = std::find_if(controllers.begin(), controllers.end(),
                                    [](const auto* h) { return h->sceneObject().name() == "Crate_1"; });
    ASSERT_NE(crate, controllers.end());
    EXPECT_TRUE((*crate)->IsDead());
}

// The wall past the altar is higher than the ledge block, yet one jump from its foot clears it. A ground sensor
// wider than the feet touches the wall's face on the way up, ends the jump and leaves the hero perched on the corner.
TEST_F(MissionRoadTest, OneJumpFromTheFootOfTheWallPastTheAltarClearsIt) {
    StartFirstMission();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(hero.SteerTo(38.0f)) << Errors();
    Game::Player::Player* player = HeroDriver::Hero();
    hero.Press(SDL_SCANCODE_RIGHT);
    hero.Wait(30);
    ASSERT_LT(player->transform().position().x, 39.7f) << "the wall stops the walk";
    hero.Jump(30);
    EXPECT_TRUE(hero.WaitFor([player] { return player->transform().position().x > 42.0f; }, 100))
        << "perched at x = " << player->transform().position().x << ", y = " << player->transform().position().y;
    hero.Release(SDL_SCANCODE_RIGHT);
}
