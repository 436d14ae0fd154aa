#include "tests/game/mission/MissionTestSupport.h"

#include "data/tables/MetagameData.h"
#include "game/level/LevelFinish.h"
#include "game/level/Reward.h"
#include "game/level/RewardObject.h"
#include "game/units/ChangeHPInfo.h"
#include "game/units/HealthController.h"
#include "game/units/enemies/EnemyController.h"
#include "game/units/enemies/SpawnPoint.h"
#include "platform/engine/Application.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics2d/LayerMask.h"
#include "platform/physics2d/Physics2D.h"
#include "tests/common/BuildPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace Game::Testing {
namespace {

using Metagame::MissionType;

// The first story mission in its level scene (content/Scenes/Levels/Level_01_001), run by the scene's own mission
// controller over the sample tables, with the test battle's hero and the HUD double in place of the scene's HUD.
class FirstStoryLevelTest : public ::testing::Test {
protected:
    FirstStoryLevelTest() {
        Engine::Application::SetContentPath(std::filesystem::path(BuildPaths::SourceDir) / "content");
        // The reward spheres and the finish are triggers on the Default layer, which the battle's own matrix leaves
        // apart from the hero.
        using Engine::Physics2D::LayerMask;
        Engine::Physics2D::IgnoreLayerCollision(LayerMask::NameToLayer("Player"), LayerMask::NameToLayer("Default"),
                                                false);
        world.mission->MissionType = MissionType::Story;
        world.mission->MissionID = "01_001_Mission";
        world.mission->LevelID = "Level_01_001";
        world.mission->HeroType = Metagame::HeroType::Alesha;
        world.CreateRoot();
        const auto& rewards = world.root->GetMetagameData()->Rewards;
        const auto row = std::find_if(rewards.begin(), rewards.end(),
                                      [](const auto& reward) { return reward.RewardID() == "Reward_01_001"; });
        EXPECT_NE(row, rewards.end());
        world.mission->MissionRewardModel.RewardInfo = std::make_shared<Game::RewardInfo>(
            [] { return 1000; }, 55,
            row == rewards.end() ? nullptr : std::make_shared<Metagame::MetagameTablesData::RewardData>(*row),
            [] { return true; }, Metagame::Price());

        Engine::SceneObject* level = Engine::SceneObject::Create("Level");
        level->SetActive(false);
        const auto loaded = Engine::SceneFile::Load(
            std::filesystem::path(BuildPaths::SourceDir) / "content/Scenes/Levels/Level_01_001.scene.json", level);
        EXPECT_TRUE(loaded.Ok()) << loaded.message();
        controller = level->GetComponentInChildren<GameController>(true);
        EXPECT_NE(controller, nullptr);
        if (!controller)
            return;
        for (int i = 0; i < level->transform().childCount(); ++i)
            if (Engine::Transform* child = level->transform().GetChild(i); child->sceneObject().name() == "HUD")
                child->sceneObject().SetActive(false);
        hud = Engine::SceneObject::Create("HUDDouble")->AddComponent<HudDouble>();
        controller->_guiController = hud;
        controller->_player = const_cast<Engine::Template*>(&world.battle.heroTemplate());
        controller->_refreshRewardEvent.AddListener(
            [this](Level::RewardType type, std::int32_t total, std::int32_t added) {
                counted.emplace_back(type, total, added);
            });
        level->SetActive(true);
        world.battle.StepUntil([this] { return controller->IsPlayerSpawned(); }, 30);
    }
    ~FirstStoryLevelTest() override { Engine::Application::SetContentPath({}); }

    Player::Player* Hero() const { return controller->GetCurrentPlayer(); }
    void PutHero(float x) {
        Hero()->transform().SetPosition(Engine::Vector3(x, 0.05f));
        world.battle.Step();
    }
    static Units::Enemies::SpawnPoint* Point(std::string_view name) {
        return Halvo::Testing::BattleScenario::LevelObject<Units::Enemies::SpawnPoint>(name);
    }

    MissionWorld world{false};
    GameController* controller = nullptr;
    HudDouble* hud = nullptr;
    std::vector<std::tuple<Level::RewardType, std::int32_t, std::int32_t>> counted;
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
