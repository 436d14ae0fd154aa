/*
 * Runs a story mode's reward, helper and trap setup on a small level and checks what ends up on
 * the level's objects. A test describes the budget with Reward(), places points, crates and enemy
 * spawn points, then starts InitRewards() as a routine through Run(). Enemies get their gold only
 * when a spawn is raised, so EnemyGold() raises it by hand and reads the marker. The host double
 * records what the mode reports, and NextLevel() empties the shared state between the cases of a
 * loop.
 */
#include "game/modes/StorylineModeController.h"

#include "tests/common/TablesTestJson.h"
#include "tests/data/inventory/InventoryTestSupport.h"
#include "tests/game/modes/ModeHostDouble.h"
#include "tests/game/modes/ModeLevel.h"

#include "data/global/MissionProgressModel.h"
#include "data/global/PlayerStatistics.h"
#include "data/tables/EnemyData.h"
#include "data/tables/TrapData.h"
#include "game/level/Destructible.h"
#include "game/level/Reward.h"
#include "game/level/RewardSpawnPoint.h"
#include "game/level/traps/Registration.h"
#include "game/shared/GameModifiers.h"
#include "game/units/enemies/EnemyController.h"
#include "game/units/enemies/SpawnPoint.h"
#include "platform/engine/Application.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace Game::GameModes {
namespace {

namespace Tables = Metagame::MetagameTablesData;
using Level::RewardType;

using Testing::ModeHostDouble;
using Testing::ModeLevel;
using Testing::RecordingTrap;

// A level of the sample crates and reward spawn points (content/Level) and enemy spawn points whose skeleton
// templates are named after enemy rows of the test's own, under a story mission without multiplier rows.
class StandartModeControllerTest : public Metagame::Inventory::Testing::InventoryTest {
protected:
    // The content path has to be set before any Place() call, since templates are loaded from it.
    // It is global to the engine, so the destructor sets it back to empty for the tests that
    // follow. The listener stays for the fixture's whole life and collects every refresh.
    StandartModeControllerTest() {
        Traps::RegisterTypes();
        Engine::Application::SetContentPath(std::filesystem::path(BuildPaths::SourceDir) / "content");
        host.GetRefreshRewardEvent().AddListener([this](RewardType type, std::int32_t total, std::int32_t added) {
            refreshed.emplace_back(type, total, added);
        });
    }
    ~StandartModeControllerTest() override { Engine::Application::SetContentPath({}); }

    // Puts the budget into the record: the total comes from a callback, and the row holds the
    // enemies' and crates' percentages. The bags have no percentage of their own; they take what
    // is left, so 30 and 20 leave them 50.
    void Reward(std::int32_t total, float enemy, float destructible, std::int32_t goldSpawnPoints) {
        auto row = std::make_shared<Tables::RewardData>(TablesTest::Read<Tables::RewardData>(
            R"({"_rewardID":"r","_percentGoldEnemy":)" + std::to_string(enemy) + R"(,"_percentGoldDistructible":)" +
            std::to_string(destructible) + R"(,"_goldSpawnPointCount":)" + std::to_string(goldSpawnPoints) + "}"));
        record.MissionRewardModel.RewardInfo =
            std::make_shared<Game::RewardInfo>([total] { return total; }, 0, row, nullptr, Metagame::Price());
    }
    // The world is ticked after the level is cleared because Bags() searches the whole world and
    // would count rewards left from the previous case. The enemy rows go too, as the next case
    // reuses ids such as "Enemy_0" with other costs.
    void NextLevel() {
        level.Clear();
        world.Tick();
        modeTables.Enemies.clear();
        host.Reset();
    }
    // An enemy row of the cost, and a spawn point whose skeleton names it.
    Units::Enemies::SpawnPoint* EnemyPoint(const std::string& id, std::int32_t cost, bool withRow = true) {
        // Without a row the skeleton's name matches nothing in the tables, which is the case of an
        // enemy the mode does not know.
        if (withRow)
            modeTables.Enemies.push_back(TablesTest::Read<Tables::EnemyData>(
                R"({"_prefabID":")" + id + R"(","_costCoefficient":)" + std::to_string(cost) + "}"));
        return level.EnemyPoint(id);
    }
    // The callers check the bags and crates right after this without a tick, so they count on the
    // routine sharing out the gold before its first wait.
    void Run(StandartModeController& mode) { level.Run(mode.InitRewards()); }
    CreateModeInfo Info(Tables::MetagameData* withTables = nullptr) {
        return CreateModeInfo(&host, &record, withTables ? withTables : &modeTables, &inventory, &progress, nullptr,
                              &modifiers, nullptr);
    }
    // The gold each spawn point's enemy carries once spawned (0: no reward marker).
    std::vector<std::int32_t> EnemyGold(const std::vector<Units::Enemies::SpawnPoint*>& points) {
        std::vector<std::int32_t> gold;
        for (auto* point : points) {
            Engine::SceneObject& enemy = level.Child("Enemy");
            enemy.AddComponent<Units::Enemies::EnemyController>();
            // Stands in for the spawn point's own spawning, which is disabled. The mode's listener
            // puts the reward marker on the enemy during this call, so the marker can be read
            // straight after it.
            point->onSpawn.Raise(enemy);
            const auto* marker = enemy.GetComponent<Level::Reward>();
            gold.push_back(marker ? marker->amount() : 0);
        }
        return gold;
    }
    // Keeps only rewards of type Gold, which leaves out the markers on crates and enemies. The
    // amounts are sorted because the search promises no order, so expected lists must be
    // ascending.
    static std::vector<std::int32_t> Bags() {
        std::vector<std::int32_t> bags;
        for (const auto* reward : Engine::Object::FindObjectsOfType<Level::Reward>())
            if (reward->GetRewardType() == RewardType::Gold)
                bags.push_back(reward->amount());
        std::sort(bags.begin(), bags.end());
        return bags;
    }
    // Keeps the order of the crates given, unlike Bags(), so a test can see that the first crates
    // get the remainder.
    static std::vector<std::int32_t> CrateGold(const std::vector<Destructibles::Destructible*>& crates) {
        std::vector<std::int32_t> gold;
        for (auto* crate : crates) {
            const auto* marker = crate->GetComponent<Level::Reward>();
            gold.push_back(marker ? marker->amount() : 0);
        }
        return gold;
    }

    Tables::MetagameData modeTables;
    Game::MissionProgressModel record;
    Game::GameModifiers modifiers;
    ModeHostDouble host;
    // Members are destroyed in reverse order, so the level goes before the host, the record and
    // the tables that the mode was given.
    ModeLevel level;
    std::vector<std::tuple<RewardType, std::int32_t, std::int32_t>> refreshed;
    // A fixed seed makes the random choices the same on every run.
    Runtime::Random random{7};
};

TEST_F(StandartModeControllerTest, SplitsTheBudgetOverBagsCratesAndEnemiesByWhatTheLevelHas) {
    using Gold = std::vector<std::int32_t>;
    // When a group is absent, the others split the total by their own percentages. Without
    // enemies, 20 and 50 remain: the crates get 1000 × 20 / 70, cut to 285, or 95 each, and the
    // bags the other 715 as 238 + 238 + 239. Without crates, the enemies get 1000 × 30 / 80 = 375.
    // Weights 1, 2, 1 cut that to 93 + 187 + 93 = 373, and the missing 2 go one each to the first
    // two enemies: 94, 188, 93. In every case the parts add up to the full total.
    const struct {
        const char* name;
        std::int32_t total;
        float enemy;
        float destructible;
        std::int32_t goldSpawnPoints;
        int rewardPoints;
        int crates;
        std::vector<std::int32_t> costs;
        Gold bags;
        Gold crateGold;
        Gold enemyGold;
    } cases[] = {
        // Shares 30 / 20 / 50 of 1000: the bags' 500 as 166 + 167 + 167.
        {"three reward points", 1000, 30, 20, 3, 3, 3, {1, 2, 1}, {166, 167, 167}, {67, 67, 66}, {75, 150, 75}},
        // Bags count from two points up: the enemies and crates share everything.
        {"one reward point", 1000, 30, 20, 3, 1, 3, {1, 2, 1}, {}, {134, 133, 133}, {150, 300, 150}},
        {"no reward point", 1000, 30, 20, 3, 0, 3, {1, 2, 1}, {}, {134, 133, 133}, {150, 300, 150}},
        // Fewer bags than points when the row asks for fewer.
        {"bag count below the points", 1000, 30, 20, 2, 3, 3, {1, 2, 1}, {250, 250}, {67, 67, 66}, {75, 150, 75}},
        // 10 over three crates: the first ones get the remainder.
        {"crates' remainder", 50, 30, 20, 3, 3, 3, {1, 2, 1}, {8, 8, 9}, {4, 3, 3}, {4, 8, 3}},
        // Weights 1, 2, 1 of 10: shares 2, 5, 2 and the missing 1 to the first.
        {"enemy weights", 100, 10, 20, 3, 3, 3, {1, 2, 1}, {23, 23, 24}, {7, 7, 6}, {3, 5, 2}},
        {"cost of 0 or below weighs 1", 100, 10, 20, 3, 3, 3, {0, -3, 2}, {23, 23, 24}, {7, 7, 6}, {3, 2, 5}},
        // A level without enemies hands their share to the others rather than losing it.
        {"no enemies", 1000, 30, 20, 3, 3, 3, {}, {238, 238, 239}, {95, 95, 95}, {}},
        {"no crates", 1000, 30, 20, 3, 3, 0, {1, 2, 1}, {208, 208, 209}, {}, {94, 188, 93}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reward(c.total, c.enemy, c.destructible, c.goldSpawnPoints);
        for (int i = 0; i < c.rewardPoints; ++i)
            level.Place("Level/RewardSpawnPoint", static_cast<float>(i));
        std::vector<Destructibles::Destructible*> crates;
        for (int i = 0; i < c.crates; ++i)
            crates.push_back(level.Place("Level/Crate", 10.0f + i)->GetComponent<Destructibles::Destructible>());
        std::vector<Units::Enemies::SpawnPoint*> points;
        for (std::size_t i = 0; i < c.costs.size(); ++i)
            points.push_back(EnemyPoint("Enemy_" + std::to_string(i), c.costs[i]));

        // The mode comes after the level's objects, as InitRewards() shares the gold over what it
        // finds there.
        StorylineModeController mode(Info());
        mode.SetRandom(&random);
        Run(mode);

        EXPECT_EQ(Bags(), c.bags);
        EXPECT_EQ(CrateGold(crates), c.crateGold);
        EXPECT_EQ(EnemyGold(points), c.enemyGold);
        // These counts include the enemies, so they are read after EnemyGold() above has raised
        // the spawns.
        EXPECT_EQ(host.minimap.size(), c.bags.size() + c.costs.size()) << "each bag and enemy shows on the minimap";
        EXPECT_EQ(host.registered.size(), c.costs.size());
        NextLevel();
    }
}

TEST_F(StandartModeControllerTest, TakenGoldReachesTheMissionWithItsSourceAndTheHudStartsFromTheGoldCounted) {
    Reward(1000, 30, 20, 3);
    // Gold already counted before the level starts: 5 + 7 = 12 is the total the HUD is expected to
    // open with.
    record.MissionRewardModel.GoldBag = 5;
    record.MissionRewardModel.GoldEnemy = 7;
    level.Place("Level/RewardSpawnPoint", 0.0f);
    level.Place("Level/RewardSpawnPoint", 1.0f);
    auto* crate = level.Place("Level/Crate", 10.0f)->GetComponent<Destructibles::Destructible>();
    auto* point = EnemyPoint("Enemy_Bandit", 1);
    StorylineModeController mode(Info());
    // Holds back the HUD's first refresh. The routine has to keep waiting over the tick below and
    // send the refresh only once the host says that the hero is there.
    host.spawned = false;
    Run(mode);
    world.Tick();
    EXPECT_TRUE(refreshed.empty()) << "nothing before the hero is there";
    host.spawned = true;
    world.Tick();
    // The last value is the gold added by this refresh. It is 0, as the opening refresh only shows
    // a total.
    EXPECT_EQ(refreshed, (std::vector<std::tuple<RewardType, std::int32_t, std::int32_t>>{{RewardType::Gold, 12, 0}}));

    // The order of taking matters, because host.taken is compared as a sequence: crate first, then
    // the two bags, then the enemy. The bags are equal, so their order between themselves does not
    // show.
    crate->GetComponent<Level::Reward>()->TakeReward();
    for (auto* bag : Engine::Object::FindObjectsOfType<Level::Reward>())
        if (bag->GetRewardType() == RewardType::Gold)
            bag->TakeReward();
    Engine::SceneObject* enemy = Engine::SceneObject::Create("Enemy");
    enemy->AddComponent<Units::Enemies::EnemyController>();
    point->onSpawn.Raise(*enemy);
    enemy->GetComponent<Level::Reward>()->TakeReward();
    // 300 to the one enemy, 200 to the crate, 500 over the bags.
    EXPECT_EQ(host.taken, (std::vector<std::pair<RewardType, std::int32_t>>{{RewardType::Destructible, 200},
                                                                            {RewardType::Gold, 250},
                                                                            {RewardType::Gold, 250},
                                                                            {RewardType::Enemy, 300}}));
}

TEST_F(StandartModeControllerTest, WithoutAnyGoldShareTheEnemiesAreStillHookedButCarryNothing) {
    // No bag share from a single point, and no enemy or crate share in the row.
    Reward(1000, 0, 0, 3);
    // One point is below the two from which bags count, so the remaining 100 percent finds no
    // taker and no gold is placed.
    level.Place("Level/RewardSpawnPoint", 0.0f);
    auto* point = EnemyPoint("Enemy_Bandit", 1);
    StorylineModeController mode(Info());
    Run(mode);
    EXPECT_TRUE(Bags().empty());
    // Both hooks have to be set even with nothing to hand out; a mode that returned early on an
    // empty budget would leave the spawn point waiting.
    EXPECT_FALSE(point->onSpawn.Empty());
    EXPECT_FALSE(point->initTableDataEnemy.Empty()) << "the spawn point waits for both before it spawns";
    EXPECT_EQ(EnemyGold({point}), std::vector<std::int32_t>{0});
    EXPECT_EQ(host.registered.size(), 1u);
}

TEST_F(StandartModeControllerTest, ASkeletonWithoutAnEnemyRowWeighsOneAndIsReportedOnce) {
    Runtime::LogCapture log;
    // The row gives enemies 10 percent, but there is no reward point or crate to take the rest, so
    // all 100 goes to them. The weights add up to 5, which makes 20 gold per unit of weight.
    Reward(100, 10, 0, 0);
    auto* heavy = EnemyPoint("Enemy_Heavy", 3);
    auto* first = EnemyPoint("Enemy_Unknown", 0, false);
    auto* second = EnemyPoint("Enemy_Unknown", 0, false);
    StorylineModeController mode(Info());
    Run(mode);
    // E = 100 (the only share) over weights 3, 1, 1.
    EXPECT_EQ(EnemyGold({heavy, first, second}), (std::vector<std::int32_t>{60, 20, 20}));
    // Two spawn points share the unknown id, yet a single message is expected: the report is made
    // per id, not per point.
    const auto messages = log.Messages();
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const std::string& m) { return m.find("Enemy_Unknown") != std::string::npos; }),
              1);
}

TEST_F(StandartModeControllerTest, HelperChargesFallOnDistinctSpawnPointsOnlyForAUsableHelper) {
    InitQuiet();
    Reward(100, 50, 0, 0);
    // A spawn point either has a charge or has none, so 5 charges over 3 points can mark no more
    // than 3. Without a helper item the charges in the record are ignored.
    const struct {
        const char* name;
        std::int32_t charges;
        bool helper;
        int marked;
    } cases[] = {
        {"two of three", 2, true, 2},
        {"more charges than points", 5, true, 3},
        {"no helper", 2, false, 0},
    };
    Hold("Helper_Wolf", 1);
    Hold("Ability_Wolf", 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each case, because the host is reset between them.
        host.helperItem = c.helper ? inventory.GetItem("Helper_Wolf") : nullptr;
        record.PlayerHelperChargeCount = c.charges;
        std::vector<Units::Enemies::SpawnPoint*> points;
        for (const char* id : {"Enemy_A", "Enemy_B", "Enemy_C"})
            points.push_back(EnemyPoint(id, 1));
        // The helper's catalogue and level rows are the sample tables'.
        StorylineModeController mode(Info(&tables));
        mode.SetRandom(&random);
        Run(mode);
        EXPECT_EQ(std::count_if(points.begin(), points.end(), [](auto* p) { return p->HasPlayerHelperCharge(); }),
                  c.marked);
        NextLevel();
    }
}

TEST_F(StandartModeControllerTest, TrapsTakeTheirRowsDamageTimesTheMissionsTrapFactor) {
    // The row's damage is scaled by the mission's total: 25 × 1.5 = 37.5. The total is set by hand
    // here, so the test does not depend on how a mode works it out.
    modeTables.Traps.push_back(TablesTest::Read<Tables::TrapData>(R"({"_prefabID":"Trap_Spikes","_damage":25})"));
    modifiers.TotalTrapDamageModifier = 1.5f;
    // These traps are made outside the level object and not passed to the mode; InitTraps() has to
    // find them by itself and match them to rows by their table id.
    auto* known = Engine::SceneObject::Create("Spikes")->AddComponent<RecordingTrap>();
    known->SetTableTrapID("Trap_Spikes");
    auto* unknown = Engine::SceneObject::Create("Saw")->AddComponent<RecordingTrap>();
    unknown->SetTableTrapID("Trap_Saw");
    StorylineModeController(Info()).InitTraps();
    EXPECT_FLOAT_EQ(known->damage, 37.5f);
    // -1 is the value a RecordingTrap starts with, so it shows that SetInfo() was not called at
    // all.
    EXPECT_FLOAT_EQ(unknown->damage, -1.0f) << "a trap without a row keeps its own damage";
}

} // namespace
} // namespace Game::GameModes
