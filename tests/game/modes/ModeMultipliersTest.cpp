/*
 * Checks the enemy and trap factors that the game modes write into GameModifiers. A case puts a
 * mission id in the record, makes a mode over the fixture's tables and calls InitLevelModifiers(),
 * then reads the totals. The record and the modifiers are shared fixture members handed over by
 * pointer, so a looping test resets the modifiers before each mode. Expected values are written as
 * products, one number per source, which shows where each part comes from.
 */
#include "game/modes/BaseGameModeController.h"
#include "game/modes/LittleFancyKnyazModeControlle.h"
#include "game/modes/RacingModeController.h"
#include "game/modes/RaidModeController.h"
#include "game/modes/StorylineModeController.h"

#include "tests/common/TablesTestJson.h"
#include "tests/data/inventory/InventoryTestSupport.h"

#include "data/global/MissionProgressModel.h"
#include "game/shared/GameModifiers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Game::GameModes {
namespace {

namespace Tables = Metagame::MetagameTablesData;
using Metagame::HeroType;
using Metagame::MissionType;
using TablesTest::Read;

// A new player's inventory over the sample tables (for the hero's power and the player's level) and a small table
// asset for the modes: player levels 1 to 3, one story, raid, event and tournament mission of difficulty 7, the
// difficulty row 7, and the adaptive difficulty 0.5 for it.
class ModeMultipliersTest : public Metagame::Inventory::Testing::InventoryTest {
protected:
    // The rows use different numbers for health, enemy damage and trap damage, so a factor read
    // from the wrong column or the wrong row gives a wrong total. The level rows hold percentages:
    // 120 for level 2 becomes the factor 1.2.
    void SetUp() override {
        InitQuiet();
        inventory.Equip("Alesha_Armor_1");
        // The adaptive power row below applies above 1.5 times the mission's requirement of 100,
        // that is 150. If the sample row's power changes, this stops the test here instead of
        // letting it fail later on a factor.
        ASSERT_FLOAT_EQ(inventory.GetHeroPower(HeroType::Alesha), 200.0f) << "the sample armour row's power";
        Hold("Currency_PlayerLevel", 3);

        for (const char* row : {R"({"_level":1,"_enemyHP":100,"_enemyDamage":100,"_trapDamage":100})",
                                R"({"_level":2,"_enemyHP":120,"_enemyDamage":110,"_trapDamage":150})",
                                R"({"_level":3,"_enemyHP":200,"_enemyDamage":300,"_trapDamage":400})"})
            modeTables.PlayerLevels.push_back(Read<Tables::PlayerLevelData>(row));
        modeTables.Difficulties.push_back(
            Read<Tables::DifficultyData>(R"({"_id":7,"_healthEnemyKoef":3,"_damageEnemyKoef":4,"_damageTrapKoef":5})"));
        // The target level 2 differs on purpose from the player's level 3 held above: a story
        // mission that used the player's level would start from 2, 3, 4 instead of 1.2, 1.1, 1.5.
        modeTables.StorylineMissions.push_back(Read<Tables::StorylineMissionData>(
            R"({"_id":"story_1","_targetPlayerLevel":2,"_hero":0,"_healthEnemyKoef":1.5,"_damageEnemyKoef":2,
                "_damageTrapKoef":2.5,"_difficulty":7,"_powerRequirement":100})"));
        modeTables.AdaptivePowerModifiersData.push_back(Read<Tables::Modifiers::AdaptivePowerModifierData>(
            R"({"_powerConditionType":0,"_conditionParam":1.5,"_healthEnemyKoef":0.8,"_damageEnemyKoef":0.9,
                "_damageTrapKoef":0.7})"));
        modeTables.RaidMissions.push_back(Read<Tables::RaidMissionData>(R"({"_id":"raid_1","_difficulty":7})"));
        // Event missions are kept in one list per event type, indexed by the enum's value. The id
        // in this list is absent from the raid list and the other way round, which the cases on
        // foreign missions rely on.
        modeTables.GameEventDataInfo[static_cast<std::size_t>(Tables::Events::GameEventType::LittleFancyKnyaz)]
            .GameEventMissionsData.push_back(
                Read<Tables::Events::GameEventMissionData>(R"({"_id":"knyaz_1","_difficulty":7})"));
        modeTables.GameTournamentMissions.push_back(
            Read<Tables::GameTournament::GameTournamentMissionData>(R"({"_id":"t_1","_difficulty":7})"));
        // A cell is a name, a colon and a signed percentage that is added to 100: "TrapDmg:20"
        // gives 1.2 and "EnemyWHDmg:-50" below gives 0.5.
        modeTables.SpecialModifiers.push_back(Read<Tables::GameTournament::SpecialModifierData>(
            R"({"_id":"traps_up","_param1":"TrapDmg:20","_param2":"TrapDmg:10","_param3":"EnemySpdAttack:50",
                "_param4":"PlayerDmg:30"})"));
        modeTables.SpecialModifiers.push_back(Read<Tables::GameTournament::SpecialModifierData>(
            R"({"_id":"enemies_up","_param1":"EnemyHp:20","_param2":"EnemyHp:50","_param3":"EnemyWHDmg:-50",
                "_param4":"EnemyWTHDmg:100"})"));
        // Stored under difficulty 7, which the story, raid, event and tournament missions above
        // all share. A mode that ignores the adaptive value therefore does so by its own rule, not
        // because none was found.
        progress.GetAdaptiveModifiersModel().SetModifier(7, 0.5f);
    }

    // Passes pointers to the fixture's members, so the mode's results can be read from `modifiers`
    // after the mode itself is gone. Without an argument the equipped inventory is used.
    CreateModeInfo Info(Metagame::Inventory::Inventory* heroInventory = nullptr) {
        return CreateModeInfo(nullptr, &record, &modeTables, heroInventory ? heroInventory : &inventory, &progress,
                              nullptr, &modifiers, nullptr);
    }

    Tables::MetagameData modeTables;
    Game::MissionProgressModel record;
    Game::GameModifiers modifiers;
};

struct Totals {
    float hp;
    float damage;
    float trap;
};

// The name goes into each message because the callers loop over cases and a bare number would not
// tell which one failed.
void ExpectTotals(const Game::GameModifiers& modifiers, Totals expected, const std::string& name) {
    EXPECT_FLOAT_EQ(modifiers.TotalEnemyHPModifier, expected.hp) << name;
    EXPECT_FLOAT_EQ(modifiers.TotalEnemyDamageModifier, expected.damage) << name;
    EXPECT_FLOAT_EQ(modifiers.TotalTrapDamageModifier, expected.trap) << name;
}

TEST_F(ModeMultipliersTest, EachModeTakesItsFactorsFromItsOwnSources) {
    using Make = std::function<std::unique_ptr<IGameModeController>(const CreateModeInfo&)>;
    const auto story = [](const CreateModeInfo& info) { return std::make_unique<StorylineModeController>(info); };
    const auto raid = [](const CreateModeInfo& info) { return std::make_unique<RaidModeController>(info); };
    const auto event = [](const CreateModeInfo& info) { return std::make_unique<LittleFancyKnyazModeControlle>(info); };
    // Each mode is run once with its own mission and once with an id from another list. The second
    // must give exactly 1 for all three totals, as no row means no factor.
    const struct {
        const char* name;
        Make make;
        std::string missionID;
        Totals totals;
    } cases[] = {
        // Target level 2 (1.2, 1.1, 1.5) × the row's own (1.5, 2, 2.5) × adaptive 0.5 × power 200 > 1.5 × 100.
        {"story", story, "story_1", {1.2f * 1.5f * 0.5f * 0.8f, 1.1f * 2.0f * 0.5f * 0.9f, 1.5f * 2.5f * 0.5f * 0.7f}},
        // The player's level 3 (2, 3, 4) × difficulty row 7 (3, 4, 5) × adaptive 0.5; no adaptive power.
        {"raid", raid, "raid_1", {2.0f * 3.0f * 0.5f, 3.0f * 4.0f * 0.5f, 4.0f * 5.0f * 0.5f}},
        {"event from its own mission list", event, "knyaz_1", {3.0f, 6.0f, 10.0f}},
        {"story without its row", story, "raid_1", {1.0f, 1.0f, 1.0f}},
        {"raid without its row", raid, "story_1", {1.0f, 1.0f, 1.0f}},
        {"another event's mission", event, "raid_1", {1.0f, 1.0f, 1.0f}},
    };
    for (const auto& c : cases) {
        modifiers = Game::GameModifiers();
        // The nines act as leftovers of an earlier mission. The cases without a row expect a trap
        // total of 1, so a mode has to reset what it finds before it looks for its row.
        modifiers.DifficultyEnemyHPModifier = 9.0f;
        modifiers.TotalTrapDamageModifier = 9.0f;
        record.MissionID = c.missionID;
        // The controller is a temporary that lives until the end of this statement; the factors
        // checked next are in the fixture's modifiers.
        c.make(Info())->InitLevelModifiers();
        ExpectTotals(modifiers, c.totals, c.name);
        // Special factors come from the tournament's modifier cells, so these modes must leave
        // them at 1.
        EXPECT_FLOAT_EQ(modifiers.SpecialEnemyHPModifier, 1.0f) << c.name;
        EXPECT_FLOAT_EQ(modifiers.EnemySpdAttackModifier, 1.0f) << c.name;
    }
}

TEST_F(ModeMultipliersTest, ARaidOrEventWithoutThePlayersLevelKeepsEveryFactorAtOne) {
    // An inventory over an empty model has no player level to give. The mission "raid_1" does have
    // its row, so the missing level alone is what keeps the factors at 1.
    Metagame::Inventory::InventoryModel emptyModel;
    Metagame::Inventory::Inventory uninitialised(emptyModel);
    record.MissionID = "raid_1";
    RaidModeController(Info(&uninitialised)).InitLevelModifiers();
    ExpectTotals(modifiers, {1.0f, 1.0f, 1.0f}, "raid");
    EXPECT_FLOAT_EQ(modifiers.AdaptiveEnemyHPModifier, 1.0f) << "stopped before the adaptive step";
}

TEST_F(ModeMultipliersTest, ATournamentBattleAddsItsSpecialCellsButNoAdaptiveFactors) {
    // The cases cover cells that multiply, a cell that replaces an earlier one, an unknown
    // modifier row and an unknown mission. An unknown modifier still leaves level times difficulty
    // (2 × 3 = 6 for health), while an unknown mission leaves every factor at 1, even with a valid
    // modifier.
    const struct {
        const char* missionID;
        const char* modifierID;
        Totals totals;
        float speed;
        float withPet;
        float withoutPet;
    } cases[] = {
        // The player's level 3 × difficulty row 7; two trap cells multiply (1.2 × 1.1); the hero's cell changes no
        // factor.
        {"t_1", "traps_up", {2.0f * 3.0f, 3.0f * 4.0f, 4.0f * 5.0f * 1.2f * 1.1f}, 1.5f, 1.0f, 1.0f},
        // The second enemy-health cell wins.
        {"t_1", "enemies_up", {2.0f * 3.0f * 1.5f, 3.0f * 4.0f, 4.0f * 5.0f}, 1.0f, 0.5f, 2.0f},
        {"t_1", "no_such_row", {6.0f, 12.0f, 20.0f}, 1.0f, 1.0f, 1.0f},
        {"no_such_mission", "traps_up", {1.0f, 1.0f, 1.0f}, 1.0f, 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        const std::string name = std::string(c.missionID) + " with " + c.modifierID;
        modifiers = Game::GameModifiers();
        // A tournament battle takes both ids from this nested model, not from record.MissionID as
        // the other modes here do.
        record.MissionTournamentModel.MissionID = c.missionID;
        record.MissionTournamentModel.ModeModifiersID = c.modifierID;
        RacingModeController(Info()).InitLevelModifiers();
        ExpectTotals(modifiers, c.totals, name);
        // An adaptive 0.5 is recorded for this difficulty, so a mode that applied it would not
        // leave 1 here.
        EXPECT_FLOAT_EQ(modifiers.AdaptiveEnemyHPModifier, 1.0f) << name;
        EXPECT_FLOAT_EQ(modifiers.EnemySpdAttackModifier, c.speed) << name;
        EXPECT_FLOAT_EQ(modifiers.EnemyWithPetDamageModifier, c.withPet) << name;
        EXPECT_FLOAT_EQ(modifiers.EnemyWithoutPetDamageModifier, c.withoutPet) << name;
    }
}

// The sample sheets' first story, raid and event missions, for a player of level 3 wearing the first armour (power
// 200) with no adaptive difficulty recorded.
TEST_F(ModeMultipliersTest, TheSampleMissionsTakeTheirFactorsFromTheSampleRows) {
    const auto story = [](const CreateModeInfo& info) { return std::make_unique<StorylineModeController>(info); };
    const auto raid = [](const CreateModeInfo& info) { return std::make_unique<RaidModeController>(info); };
    const auto event = [](const CreateModeInfo& info) { return std::make_unique<LittleFancyKnyazModeControlle>(info); };
    // These products guard the sample rows themselves: the first raid's health is 1.16 × 0.8 =
    // 0.928, for example. A change to those rows in the sample sheets has to be matched here.
    const struct {
        const char* missionID;
        std::function<std::unique_ptr<IGameModeController>(const CreateModeInfo&)> make;
        Totals totals;
    } cases[] = {
        // Target level 1 (1, 1, 1) × the row's own 1.02, 1.015, 1.01 × the first power row (200 > 1.5 × 100).
        {"01_001_Mission", story, {1.02f * 1.3f, 1.015f * 1.2f, 1.01f * 1.15f}},
        // The player's level 3 (1.16, 1.12, 1.1) × difficulty 1 (0.8 each).
        {"Raid_D1_01", raid, {1.16f * 0.8f, 1.12f * 0.8f, 1.1f * 0.8f}},
        // Level 3 × difficulty 2 (1 each).
        {"LK_01_01", event, {1.16f, 1.12f, 1.1f}},
    };
    for (const auto& c : cases) {
        modifiers = Game::GameModifiers();
        record.MissionID = c.missionID;
        // Built by hand because Info() is tied to the small tables, while this test reads the
        // sample ones.
        c.make(CreateModeInfo(nullptr, &record, &tables, &inventory, &progress, nullptr, &modifiers, nullptr))
            ->InitLevelModifiers();
        ExpectTotals(modifiers, c.totals, c.missionID);
    }
}

} // namespace
} // namespace Game::GameModes
