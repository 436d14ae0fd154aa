#include "game/modes/RacingModeController.h"

#include "tests/common/TablesTestJson.h"
#include "tests/common/battle/BattleScenario.h"
#include "tests/data/inventory/InventoryTestSupport.h"

#include "data/global/MissionProgressModel.h"
#include "game/buffs/DestroyBustNextAttackBuff.h"
#include "game/player/PlayerSpawnPoint.h"
#include "game/shared/GameModifiers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace Game::GameModes {
namespace {

namespace Tables = Metagame::MetagameTablesData;
using Hero = Player::Player;

// A player of level 1 in the tournament mission "t_1" whose modifier row holds the one cell a case names; the hero
// spawns in the battle scenario after the mode has set its modifiers.
class TournamentHeroModifiersTest : public Metagame::Inventory::Testing::InventoryTest {
protected:
    void SetUp() override {
        InitQuiet();
        Hold("Currency_PlayerLevel", 1);
        modeTables.GameTournamentMissions.push_back(
            TablesTest::Read<Tables::GameTournament::GameTournamentMissionData>(R"({"_id":"t_1","_difficulty":1})"));
        record.MissionTournamentModel.MissionID = "t_1";
        record.MissionTournamentModel.ModeModifiersID = "case";
    }

    // The hero spawned under a row of the one cell, or null.
    Hero* SpawnUnder(const std::string& cell) {
        modeTables.SpecialModifiers.clear();
        auto& row = modeTables.SpecialModifiers.emplace_back();
        row.SetId("case");
        row.SetParam1(cell);
        // One battle at a time: a scenario resets the world it leaves.
        mode.reset();
        battle.reset();
        battle = std::make_unique<Halvo::Testing::BattleScenario>();
        Engine::SceneObject* point = Engine::SceneObject::Create("SpawnPoint");
        auto* spawnPoint = point->AddComponent<Player::PlayerSpawnPoint>();
        spawnPoint->SetGameController(&battle->game());
        mode = std::make_unique<RacingModeController>(
            CreateModeInfo(nullptr, &record, &modeTables, &inventory, &progress, nullptr, &modifiers, nullptr));
        mode->InitLevelModifiers();
        battle->game().settings = &battle->settings();
        battle->StepUntil([spawnPoint] { return spawnPoint->player() != nullptr; }, 5);
        return spawnPoint->player();
    }

    Tables::MetagameData modeTables;
    Game::MissionProgressModel record;
    Game::GameModifiers modifiers;
    std::unique_ptr<Halvo::Testing::BattleScenario> battle;
    std::unique_ptr<RacingModeController> mode;
};

TEST_F(TournamentHeroModifiersTest, HeroCellsReachTheHeroWhenItSpawnsAsFactorOrRawNumber) {
    const struct {
        const char* cell;
        std::function<bool(const Hero&, const std::string& log)> holds;
    } cases[] = {
        {"", [](const Hero& hero, const std::string&) { return hero.PlayerHelperIncreaseChargeCount() == 1; }},
        // The raw number, not 1.5.
        {"ChargeCount:50",
         [](const Hero& hero, const std::string&) { return hero.PlayerHelperIncreaseChargeCount() == 50; }},
        // A roll's 50 points as the factor 1.5.
        {"UseEnergy:50", [](const Hero& hero, const std::string&) { return hero.StaminaPointsForRoll() == 75.0f; }},
        // The test hero has no zone weapon to make, and says so when asked for the zone.
        {"RadiusDmg:3\nDamage:20",
         [](const Hero&, const std::string& log) { return log.find("no zone weapon") != std::string::npos; }},
        {"DestroyUpNextAttack:100",
         [](const Hero& hero, const std::string&) {
             return hero.GetComponent<Buffs::DestroyBustNextAttackBuff>() != nullptr;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        const Hero* hero = SpawnUnder(c.cell);
        ASSERT_NE(hero, nullptr);
        std::string log;
        for (const std::string& message : battle->log().Messages())
            log += message + "\n";
        EXPECT_TRUE(c.holds(*hero, log)) << log;
    }
}

} // namespace
} // namespace Game::GameModes
