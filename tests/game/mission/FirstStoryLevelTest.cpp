#include "tests/game/mission/FirstStoryLevelScene.h"

#include "game/level/LevelFinish.h"
#include "game/level/Reward.h"
#include "game/level/RewardObject.h"
#include "game/units/ChangeHPInfo.h"
#include "game/units/HealthController.h"
#include "game/units/enemies/EnemyController.h"
#include "game/units/enemies/SpawnPoint.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace Game::Testing {
namespace {

class FirstStoryLevelTest : public ::testing::Test {
protected:
    FirstStoryLevelTest()
        : scene([this](GameController& controller) {
            controller._refreshRewardEvent.AddListener(
                [this](Level::RewardType type, std::int32_t total, std::int32_t added) {
                    counted.emplace_back(type, total, added);
                });
        }) {}

    Player::Player* Hero() const { return scene.Hero(); }
    void PutHero(float x) { scene.PutHero(x); }
    static Units::Enemies::SpawnPoint* Point(std::string_view name) { return FirstStoryLevelScene::Point(name); }

    std::vector<std::tuple<Level::RewardType, std::int32_t, std::int32_t>> counted;
    FirstStoryLevelScene scene;
    MissionWorld& world = scene.world;
    GameController* controller = scene.controller;
};

TEST_F(FirstStoryLevelTest, TheHeroKillsAnEnemyPicksUpGoldAndReachesTheFinish) {
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(Hero(), nullptr);
    const MissionRewardInfo& gold = world.mission->MissionRewardModel;
    const Statistics::PlayerStatistics& statistics = controller->GetPlayerStatistics();

    // Every enemy of the level spawns with its row: four spawn points of weight 1 share the enemies' 50 %.
    Units::Enemies::SpawnPoint* fighter = Point("FighterSpawn");
    ASSERT_NE(fighter, nullptr);
    world.battle.StepUntil([fighter] { return fighter->enemy() != nullptr; }, 10);
    Units::Enemies::EnemyController* enemy = fighter->enemy();
    ASSERT_NE(enemy, nullptr);
    const auto* marker = enemy->GetComponent<Level::Reward>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->amount(), 125);
    const float healthFactor = controller->gameModifiers().TotalEnemyHPModifier;
    EXPECT_NE(healthFactor, 1.0f);
    EXPECT_FLOAT_EQ(enemy->GetTotalHealthPoint(), 90.0f * healthFactor) << "the sample row under the mission's factors";
    ASSERT_NE(Point("ShooterSpawn"), nullptr);
    EXPECT_NE(Point("ShooterSpawn")->enemy(), nullptr);

    // A killing blow of the hero's: the fighter's gold is counted into the mission and the kill into the
    // statistics.
    PutHero(enemy->transform().position().x - 1.0f);
    Units::ChangeHPInfo blow(nullptr, Units::ReasonChangeHP::Player, Units::TypeChangeHP::Decrease, 1000.0f, 1.0f,
                             Units::FlyDamageSideType::Back);
    enemy->healthController()->ReciveChangerHP(blow, nullptr);
    world.battle.Step();
    EXPECT_TRUE(enemy->IsDead());
    EXPECT_EQ(statistics.EnemyKilledCount, 1);
    EXPECT_EQ(gold.GoldEnemy, 125);

    // The three reward points share the bags' 30 %: the hero stands in the first sphere until it is taken.
    auto* sphere = Halvo::Testing::BattleScenario::LevelObject<Engine::Transform>("RewardSpawnPoint_1");
    ASSERT_NE(sphere, nullptr);
    PutHero(sphere->position().x);
    world.battle.StepUntil([&gold] { return gold.GoldBag > 0; }, 300);
    EXPECT_EQ(gold.GoldBag, 100);

    // The finish ends the level.
    auto* finish = Halvo::Testing::BattleScenario::LevelObject<Level::LevelFinish>("LevelFinish");
    ASSERT_NE(finish, nullptr);
    PutHero(finish->transform().position().x);
    world.battle.StepUntil([finish] { return finish->isFinished(); }, 50);
    EXPECT_EQ(statistics.EnemyKilledCount, 1);
    EXPECT_EQ(gold.GoldEnemy + gold.GoldBag + gold.GoldDestructible, 225);
    // The HUD's gold counter started from the gold counted when the level began.
    ASSERT_FALSE(counted.empty());
    EXPECT_EQ(counted.front(), std::make_tuple(Level::RewardType::Gold, 0, 0));
    // Every enemy of the level found its row.
    for (const std::string& message : world.battle.log().Messages()) {
        EXPECT_EQ(message.find("Havnt enemy"), std::string::npos) << message;
        EXPECT_EQ(message.find("no Enemies row"), std::string::npos) << message;
    }
}

} // namespace
} // namespace Game::Testing
