/*
 * Tests the tournament mode base class through a small probe subclass, on a level assembled from
 * spawn points, traps and a host double. Info bundles the fixture's tables, mission record,
 * inventory, modifiers and host for the mode's constructor, so a case can prepare those fields
 * first and then create the mode. The tests raise the spawn events themselves and read the outcome
 * from the probe, the host double, the modifiers, the level objects and the tournament model. The
 * last case needs no mode and checks the sample modifier rows alone.
 */
#include "game/modes/GameTournementsModeController.h"

#include "tests/common/TablesTestJson.h"
#include "tests/data/inventory/InventoryTestSupport.h"
#include "tests/game/modes/ModeHostDouble.h"
#include "tests/game/modes/ModeLevel.h"

#include "data/global/MissionProgressModel.h"
#include "data/global/PlayerStatistics.h"
#include "data/models/GameTournamentModel.h"
#include "data/tables/EnemyData.h"
#include "data/tables/TrapData.h"
#include "game/buffs/PercentHPChangeDmgBuff.h"
#include "game/level/traps/Registration.h"
#include "game/shared/GameModifiers.h"
#include "game/units/enemies/EnemyController.h"
#include "game/units/enemies/EnemySettings.h"
#include "game/units/enemies/SpawnPoint.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Game::GameModes {
namespace {

namespace Tables = Metagame::MetagameTablesData;
using Metagame::CurrencyType;
using Metagame::RewardCurrencyCounter;
using Units::Enemies::EnemyController;
using Units::Enemies::SpawnPoint;

using Testing::ModeHostDouble;
using Testing::ModeLevel;
using Testing::RecordingTrap;

// A goal mode that only records what the base hands it.
class GoalModeProbe final : public GameTournementsModeController {
public:
    using GameTournementsModeController::GameTournementsModeController;
    // Keeps the enemies in order of arrival, since a test compares the whole vector.
    void RegisterEnemy(EnemyController& enemy) override { enemies.push_back(&enemy); }
    void InitPlayer(Player::Player*) override { ++playerInits; }

    std::vector<EnemyController*> enemies;
    int playerInits = 0;
};

// A player of level 3 in tournament mission "t_1" (difficulty 7) with the modifier row the case names; enemy spawn
// points whose skeletons are named after enemy rows of the test's own.
class GameTournementsModeControllerTest : public Metagame::Inventory::Testing::InventoryTest {
protected:
    void SetUp() override {
        Traps::RegisterTypes();
        InitQuiet();
        // The hero spawns when a case says so.
        host.spawned = false;
        Hold("Currency_PlayerLevel", 3);
        modeTables.GameTournamentMissions.push_back(
            TablesTest::Read<Tables::GameTournament::GameTournamentMissionData>(R"({"_id":"t_1","_difficulty":7})"));
        // The raw literal keeps `\n` as two characters, which the JSON reader turns into the line
        // break inside the cell. The row matters only to a case that puts "enemy_rage" into
        // ModeModifiersID.
        modeTables.SpecialModifiers.push_back(TablesTest::Read<Tables::GameTournament::SpecialModifierData>(
            R"({"_id":"enemy_rage","_param1":"EnemyHpChangeDmg:50\nDamage:20"})"));
        record.MissionTournamentModel.MissionID = "t_1";
    }
    void TearDown() override { NextLevel(); }

    // Destroys what a case placed.
    void NextLevel() {
        // The tick lets the world process the removal, so the next round of a looping case starts
        // without the old spawn points.
        level.Clear();
        world.Tick();
    }

    // A disabled spawn point (the test raises its events) with a skeleton template named `id` unless empty.
    SpawnPoint* EnemyPoint(const std::string& id, bool withPet = false) {
        // A named point also gets an enemy row with the same prefab ID, so the ID raised with
        // initTableDataEnemy can be found in the tables. An empty name adds no row.
        SpawnPoint* point = level.EnemyPoint(id);
        if (!id.empty())
            modeTables.Enemies.push_back(TablesTest::Read<Tables::EnemyData>(R"({"_prefabID":")" + id + R"("})"));
        if (withPet)
            point->SetPetController(level.Template(id + "_Pet"));
        return point;
    }
    EnemyController& Enemy() { return *level.Child("Enemy").AddComponent<EnemyController>(); }
    // Hands over addresses of the fixture's members, not copies. `withTables` replaces the test's
    // own tables for a case that needs the sample rows.
    CreateModeInfo Info(Tables::MetagameData* withTables = nullptr) {
        return CreateModeInfo(&host, &record, withTables ? withTables : &modeTables, &inventory, &progress, &tournament,
                              &modifiers, nullptr);
    }
    // InitRewards returns a routine, and the wait for the hero and the hooking of spawn points
    // happen while that routine runs over later ticks.
    void Run(GameTournementsModeController& mode) { level.Run(mode.InitRewards()); }

    Tables::MetagameData modeTables;
    Game::MissionProgressModel record;
    Metagame::GameTournamentModel tournament;
    Game::GameModifiers modifiers;
    ModeHostDouble host;
    ModeLevel level;
    // The fixed seed keeps the choice of spawn points the same from run to run.
    Runtime::Random random{7};
};

TEST_F(GameTournementsModeControllerTest, EnemiesAreHookedOnlyAfterTheHeroAndOnlyEnemiesReachTheGoalMode) {
    Runtime::LogCapture log;
    SpawnPoint* withPet = EnemyPoint("Enemy_Wolfer", true);
    SpawnPoint* alone = EnemyPoint("Enemy_Bandit");
    SpawnPoint* empty = EnemyPoint("");
    GoalModeProbe mode(Info());
    // The routine starts while `spawned` is false, so the first tick must leave the events empty;
    // the tick after the flag is set adds the hooks and makes the single InitPlayer call.
    Run(mode);
    world.Tick();
    EXPECT_TRUE(withPet->onSpawn.Empty()) << "a spawn point waits for the hero";
    EXPECT_EQ(mode.playerInits, 0);

    host.spawned = true;
    world.Tick();
    EXPECT_EQ(mode.playerInits, 1);
    EXPECT_TRUE(empty->onSpawn.Empty() && empty->initTableDataEnemy.Empty()) << "no skeleton, no hooks";

    // The pet comes first and is not an enemy.
    auto& settings = *level.Child("Settings").AddComponent<Units::Enemies::EnemySettings>();
    // For each point the table event is raised ahead of the spawn event. It sets EnemyWithPet to
    // true for the point with a pet and back to false for the one without, so the flag describes
    // the latest point.
    withPet->initTableDataEnemy.Raise(settings, "Enemy_Wolfer");
    EXPECT_TRUE(modifiers.EnemyWithPet);
    withPet->onSpawn.Raise(level.Child("Pet"));
    EnemyController& first = Enemy();
    withPet->onSpawn.Raise(first.sceneObject());
    alone->initTableDataEnemy.Raise(settings, "Enemy_Bandit");
    EXPECT_FALSE(modifiers.EnemyWithPet);
    EnemyController& second = Enemy();
    alone->onSpawn.Raise(second.sceneObject());

    // The pet object carries no EnemyController, so the probe, the host and the minimap must each
    // end with just the two enemies, the first two in spawn order.
    const std::vector<EnemyController*> both{&first, &second};
    EXPECT_EQ(mode.enemies, both);
    EXPECT_EQ(host.registered, both);
    EXPECT_EQ(host.minimap.size(), 2u);

    // No row was added for this ID, so the lookup misses and the handler is expected to log it.
    alone->initTableDataEnemy.Raise(settings, "Enemy_Ghost");
    const auto messages = log.Messages();
    EXPECT_NE(std::find(messages.begin(), messages.end(), "Havnt enemy with prefabID: Enemy_Ghost"), messages.end());
}

TEST_F(GameTournementsModeControllerTest, TheEnemyHealthModifierBuffsEverySpawnedObjectPetsIncluded) {
    SpawnPoint* point = EnemyPoint("Enemy_Wolfer", true);
    record.MissionTournamentModel.ModeModifiersID = "enemy_rage";
    GoalModeProbe mode(Info());
    // InitRewards is not run and the hero is not spawned here: the buff hook is placed by
    // InitLevelModifiers itself and does not wait for the hero.
    mode.InitLevelModifiers();
    Engine::SceneObject& pet = level.Child("Pet");
    point->onSpawn.Raise(pet);
    EXPECT_NE(pet.GetComponent<Buffs::PercentHPChangeDmgBuff>(), nullptr);
    EXPECT_TRUE(mode.enemies.empty()) << "the pet is buffed but not counted";
}

TEST_F(GameTournementsModeControllerTest, HelperChargesFallOnDistinctEnemySpawnPoints) {
    Hold("Helper_Wolf", 1);
    Hold("Ability_Wolf", 1);
    host.helperItem = inventory.GetItem("Helper_Wolf");
    host.spawned = true;
    // The number of points caps the marks: 5 charges on 3 points mark 3. With 2 charges exactly 2
    // points are marked, so the same point is not drawn twice.
    const struct {
        std::int32_t charges;
        int marked;
    } cases[] = {{5, 3}, {2, 2}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.charges);
        record.PlayerHelperChargeCount = c.charges;
        std::vector<SpawnPoint*> points;
        for (const char* id : {"Enemy_A", "Enemy_B", "Enemy_C"})
            points.push_back(EnemyPoint(id));
        // The helper's catalogue and level rows are the sample tables'.
        GoalModeProbe mode(Info(&tables));
        // Must be set before the charges are placed. The rounds share one generator, so each goes
        // on from the state the last one left.
        mode.SetRandom(&random);
        mode.InitPlayerHelperCharges();
        EXPECT_EQ(std::count_if(points.begin(), points.end(), [](auto* p) { return p->HasPlayerHelperCharge(); }),
                  c.marked);
        NextLevel();
    }
}

TEST_F(GameTournementsModeControllerTest, TrapsFoundAtTheStartTakeTheirRowTimesTheTrapFactor) {
    modeTables.Traps.push_back(TablesTest::Read<Tables::TrapData>(R"({"_prefabID":"Trap_Spikes","_damage":20})"));
    modifiers.TotalTrapDamageModifier = 1.5f;
    auto* early = level.Child("Spikes").AddComponent<RecordingTrap>();
    early->SetTableTrapID("Trap_Spikes");
    GoalModeProbe mode(Info());
    // Created after the mode but before InitTraps, which shows that the traps are collected at
    // construction.
    auto* late = level.Child("LateSpikes").AddComponent<RecordingTrap>();
    late->SetTableTrapID("Trap_Spikes");
    mode.InitTraps();
    // The row's 20 times the factor 1.5 gives 30.
    EXPECT_FLOAT_EQ(early->damage, 30.0f);
    EXPECT_FLOAT_EQ(late->damage, -1.0f) << "a trap activated after the mode started is not seen";
}

TEST_F(GameTournementsModeControllerTest, AnEndlessWinSpendsLimitedCountersAndPaysTheWholeReward) {
    Hold("Currency_Gold", 0);
    // A limited counter loses one per win, 3 to 2, while Unlimited is a marker that must stay as
    // it is, because subtracting from it would make it a different value.
    const struct {
        const char* name;
        std::int32_t before;
        std::int32_t after;
    } cases[] = {
        {"limited", 3, 2},
        {"unlimited", RewardCurrencyCounter::Unlimited, RewardCurrencyCounter::Unlimited},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new model for each round clears the refresh flag and the finished IDs, so the second
        // round cannot pass on what the first one left.
        tournament = Metagame::GameTournamentModel();
        tournament.FinishedEndlessMissionCount = {{CurrencyType::Gold, c.before}, {CurrencyType::Emerald, 5}};
        auto& mission = record.MissionTournamentModel;
        mission.MissionEndless = true;
        // Metal has no counter: still paid.
        mission.Reward = Metagame::Price({{CurrencyType::Gold, 40}, {CurrencyType::Metal, 7}});
        // The inventory is not reset between rounds, so gold goes from 0 to 40 and then to 80;
        // measuring the difference keeps the expected pay at 40 both times.
        const std::int32_t gold = Count("Currency_Gold");
        const std::int32_t silver = Count("Currency_Metal");
        GoalModeProbe(Info()).TakeReward();
        EXPECT_EQ(tournament.FinishedEndlessMissionCount[0].Count, c.after);
        EXPECT_EQ(tournament.FinishedEndlessMissionCount[1].Count, 5) << "not among the reward's currencies";
        EXPECT_TRUE(tournament.NeedEndlessMissionRefresh);
        EXPECT_TRUE(tournament.FinishedSingleMissionIDs.empty());
        EXPECT_EQ(Count("Currency_Gold") - gold, 40);
        EXPECT_EQ(Count("Currency_Metal") - silver, 7);
    }
}

TEST_F(GameTournementsModeControllerTest, ASingleWinIsRecordedByItsNumberAndPaysNothingHere) {
    auto& mission = record.MissionTournamentModel;
    mission.MissionEndless = false;
    mission.Reward = Metagame::Price(Metagame::PriceCurrency(CurrencyType::Gold, 40));
    // Starting with 2 in the list tells appending from replacing: winning mission 5 must give {2,
    // 5}.
    tournament.FinishedSingleMissionIDs = {2};
    const std::int32_t gold = Count("Currency_Gold");
    mission.MissionNumber = 5;
    GoalModeProbe(Info()).TakeReward();
    EXPECT_EQ(tournament.FinishedSingleMissionIDs, (std::vector<std::int32_t>{2, 5}));
    EXPECT_FALSE(tournament.NeedEndlessMissionRefresh);
    // The mission does carry a reward of 40 gold, so an unchanged count shows that this path
    // leaves it unpaid.
    EXPECT_EQ(Count("Currency_Gold"), gold);
}

TEST_F(GameTournementsModeControllerTest, TheSampleModifierRowsCoverEveryTypeWithAnEffect) {
    using Type = Tables::GameTournament::SpecialModifierType;
    // Collects the types found in the four parameter cells of each sample row. Empty cells are
    // passed over, but a filled cell that does not parse ends the test with its row ID.
    std::set<Type> seen;
    for (const auto& row : tables.SpecialModifiers)
        for (const std::string* cell : {&row.Param1(), &row.Param2(), &row.Param3(), &row.Param4()}) {
            if (cell->empty())
                continue;
            const auto parsed = Tables::GameTournament::SpecialModifierData::GetParam(*cell);
            ASSERT_TRUE(parsed.has_value()) << row.Id() << ": " << *cell;
            seen.insert(parsed->SpecialModifierType);
        }
    // Goes through the enum by number and stops before Unknown, so Unknown must stay behind the
    // real types. A new type placed before it fails here by name until a sample row uses it.
    for (int value = 0; value < static_cast<int>(Type::Unknown); ++value) {
        const auto type = static_cast<Type>(value);
        // These two change nothing in a battle.
        if (type != Type::EnemyHpUp && type != Type::EnemyHpDownDmg) {
            EXPECT_TRUE(seen.contains(type)) << Runtime::EnumName(type);
        }
    }
}

} // namespace
} // namespace Game::GameModes
