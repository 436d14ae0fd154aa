/*
 * Plays the tournament goal modes against a HUD double and a host double. A mode registers its HUD
 * record while it is constructed; RegisterCounter() then hooks callbacks into that record, and the
 * test causes events such as kills, opened chests or helper uses. Most events send off a token
 * that counts only when the host lands it, so the tests choose when LandAll() happens. Routines
 * that a mode hands to the host wait there until RunRoutines() starts them on the level. Wins are
 * read from host.finishes, failures from `fails`.
 */
#include "game/modes/DefeatGuardModeController.h"
#include "game/modes/DestroyModeController.h"
#include "game/modes/EnemyKillModeController.h"
#include "game/modes/KillMeleeEnemyModeController.h"
#include "game/modes/KillRangeEnemyModeController.h"
#include "game/modes/KillSuperAttackModeController.h"
#include "game/modes/RacingModeController.h"
#include "game/modes/UseHelperModeController.h"
#include "game/shared/CreateCounterModeGUIInfo.h"
#include "game/shared/CreateTimerModeGUIInfo.h"

#include "tests/common/TablesTestJson.h"
#include "tests/common/battle/GUIControllerDouble.h"
#include "tests/data/inventory/InventoryTestSupport.h"
#include "tests/game/modes/ModeHostDouble.h"
#include "tests/game/modes/ModeLevel.h"

#include "data/global/MissionProgressModel.h"
#include "data/global/PlayerStatistics.h"
#include "data/tables/GameMode.h"
#include "game/level/Destructible.h"
#include "game/level/Reward.h"
#include "game/level/traps/Registration.h"
#include "game/shared/GameModifiers.h"
#include "game/units/ChangeHPInfo.h"
#include "game/units/HealthController.h"
#include "game/units/enemies/EnemyController.h"
#include "game/units/enemies/EnemySettings.h"
#include "game/units/enemies/SpawnPoint.h"
#include "platform/engine/Application.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Game::GameModes {
namespace {

namespace Tables = Metagame::MetagameTablesData;
using Level::RewardType;
using Tables::GameTournament::GameModeType;
using UI::GameElements::GameTournament::TournamentFailType;

using Testing::ModeHostDouble;
using Testing::ModeLevel;

// A level under a tournament mission of goal 3, whose goal rows read "Goal {0}"; the table cases reach it.
class TournamentGoalModesTest : public Metagame::Inventory::Testing::InventoryTest {
public:
    // Adds a goal row for each mode type from 0 up to UseHelper, so any mode made here finds its
    // description. A type added after UseHelper needs the loop's bound moved. The content path is
    // set for Place() and put back to empty by the destructor.
    TournamentGoalModesTest() {
        Traps::RegisterTypes();
        Engine::Application::SetContentPath(std::filesystem::path(BuildPaths::SourceDir) / "content");
        for (int type = 0; type <= static_cast<int>(GameModeType::UseHelper); ++type)
            modeTables.GameModes.push_back(TablesTest::Read<Tables::GameTournament::GameMode>(
                R"({"_gameModeType":)" + std::to_string(type) + R"(,"_description":"Goal {0}"})"));
        record.MissionTournamentModel.ModeParam = 3;
    }
    ~TournamentGoalModesTest() override { Engine::Application::SetContentPath({}); }

    // Clears the level first and ticks the world, then empties the recordings, so that nothing
    // reported during that tick is carried into the next case. The goal in the record is not
    // reset; a test that changes it sets it again.
    void NextLevel() {
        level.Clear();
        world.Tick();
        host.Reset();
        counts.clear();
        fails.clear();
        gui.tournamentControllers.clear();
    }

    // Unlike the other mode tests' version, this one passes the GUI double, where the modes leave
    // the record that RegisterCounter() picks up.
    CreateModeInfo Info() {
        return CreateModeInfo(&host, &record, &modeTables, &inventory, &progress, nullptr, &modifiers, &gui);
    }
    // A live enemy of the sample controller template, of 10 health points.
    Units::Enemies::EnemyController* Enemy(Units::Enemies::EnemyAttackerType attacker) {
        Engine::SceneObject* object = level.Place("Enemies/EnemyController", 0.0f);
        object->SetActive(true);
        // The settings live on the enemy's own object, so they last as long as the enemy that is
        // given their pointer in Init().
        auto* settings = object->AddComponent<Units::Enemies::EnemySettings>();
        settings->EnemyAttackerType = attacker;
        settings->HealthPoints = 10.0f;
        settings->TotalAngerPoint = 1.0f;
        auto* enemy = object->GetComponent<Units::Enemies::EnemyController>();
        enemy->Init(nullptr, nullptr, nullptr, nullptr, settings, 0, false);
        return enemy;
    }
    // The blow of 100 is ten times the enemy's health, so one is enough to kill. Reason and type
    // are switched together, so that the blow counts as a super attack by either of them.
    static void Kill(Units::Enemies::EnemyController& enemy, bool bySuperAttack) {
        Units::ChangeHPInfo blow(
            nullptr, bySuperAttack ? Units::ReasonChangeHP::UseSuperAttack : Units::ReasonChangeHP::Player,
            bySuperAttack ? Units::TypeChangeHP::SuperAttackDecrease : Units::TypeChangeHP::Decrease, 100.0f, 1.0f,
            Units::FlyDamageSideType::Back);
        enemy.healthController()->ReciveChangerHP(blow, nullptr);
    }

    // The HUD's answer to the mode's record: keeps every refresh and fail it is told.
    std::shared_ptr<CreateCounterModeGUIInfo> RegisterCounter() {
        // Takes the newest record, so a mode must have been made since the last NextLevel(); on an
        // empty list back() would be undefined. Call it before the first event, or the counts up
        // to then are lost. The result is null, and the test fails, when the record is not a
        // counter.
        auto info = std::dynamic_pointer_cast<CreateCounterModeGUIInfo>(gui.tournamentControllers.back());
        EXPECT_NE(info, nullptr);
        if (info)
            info->RefreshRegistrator(
                [this](std::int32_t current, std::int32_t target) { counts.emplace_back(current, target); },
                [this](TournamentFailType type) { fails.push_back(type); });
        return info;
    }
    // The host only queues the routines it is given. They are moved into the level here and the
    // queue is emptied, so a second call does not start moved-from routines.
    void RunRoutines() {
        for (auto& routine : host.routines)
            level.Run(std::move(routine));
        host.routines.clear();
    }

    Tables::MetagameData modeTables;
    Game::MissionProgressModel record;
    Game::GameModifiers modifiers;
    ModeHostDouble host;
    ModeLevel level;
    Halvo::Testing::GUIControllerDouble gui;
    std::vector<std::pair<std::int32_t, std::int32_t>> counts;
    std::vector<TournamentFailType> fails;
};

using Counts = std::vector<std::pair<std::int32_t, std::int32_t>>;

// One goal mode made on the fixture's level, and what makes one of the events it counts.
struct GoalCase {
    const char* name;
    GameModeType type;
    std::function<std::shared_ptr<GameTournementsModeController>(TournamentGoalModesTest&)> make;
    std::function<void(TournamentGoalModesTest&, GameTournementsModeController&)> event;
    // False for a goal that counts at once, without a token flying to the HUD first.
    bool tokens = true;
};

// Gives every mode the same signature, so that Make<Mode> can stand in the table directly wherever
// the level needs no preparation.
template <class Mode> std::shared_ptr<GameTournementsModeController> Make(TournamentGoalModesTest& test) {
    return std::make_shared<Mode>(test.Info());
}

// Registers the enemy before the blow, since the mode has to know of it to count its death. Each
// call makes a new enemy, so it can be repeated.
void KillOne(TournamentGoalModesTest& test, GameTournementsModeController& mode,
             Units::Enemies::EnemyAttackerType attacker, bool bySuperAttack) {
    Units::Enemies::EnemyController* enemy = test.Enemy(attacker);
    mode.RegisterEnemy(*enemy);
    TournamentGoalModesTest::Kill(*enemy, bySuperAttack);
}

TEST_F(TournamentGoalModesTest, EachGoalModeWinsOnceWhenItsThirdTokenLands) {
    using Units::Enemies::EnemyAttackerType;
    const GoalCase cases[] = {
        {"chests", GameModeType::FoundChest,
         [](TournamentGoalModesTest& t) {
             // The points have to exist before the mode, which places its chests on them while it
             // is constructed.
             for (int i = 0; i < 4; ++i)
                 t.level.Place("Level/RewardSpawnPoint", static_cast<float>(i));
             return Make<DefeatGuardModeController>(t);
         },
         [](TournamentGoalModesTest&, GameTournementsModeController&) {
             // Opens the first chest not yet taken and stops, so one event is one chest. With none
             // left it does nothing.
             for (auto* chest : Engine::Object::FindObjectsOfType<Level::Reward>())
                 if (chest->GetRewardType() == RewardType::TournamentModeFoundChest && !chest->taked()) {
                     chest->TakeReward();
                     return;
                 }
         }},
        {"any kill", GameModeType::KillEnemy, Make<EnemyKillModeController>,
         [](TournamentGoalModesTest& t, GameTournementsModeController& m) {
             KillOne(t, m, EnemyAttackerType::RangeAttacker, false);
         }},
        {"close combat kills", GameModeType::KillEnemyCloseCombat, Make<KillMeleeEnemyModeController>,
         [](TournamentGoalModesTest& t, GameTournementsModeController& m) {
             // The first kill is of the wrong kind and must not count. Three events thus make six
             // kills, and the check for exactly 3 tokens in flight fails if the mode counts both.
             KillOne(t, m, EnemyAttackerType::RangeAttacker, false);
             KillOne(t, m, EnemyAttackerType::Fighter, false);
         }},
        {"ranged kills", GameModeType::KillEnemyRange, Make<KillRangeEnemyModeController>,
         [](TournamentGoalModesTest& t, GameTournementsModeController& m) {
             KillOne(t, m, EnemyAttackerType::Fighter, false);
             KillOne(t, m, EnemyAttackerType::RangeAttacker, false);
         }},
        {"super-attack kills", GameModeType::KillEnemySuperAttack, Make<KillSuperAttackModeController>,
         [](TournamentGoalModesTest& t, GameTournementsModeController& m) {
             // Two enemies of the same kind die here, and only the blow differs, so it alone
             // decides which death counts.
             KillOne(t, m, EnemyAttackerType::Fighter, false);
             KillOne(t, m, EnemyAttackerType::Fighter, true);
         }},
        {"destructibles", GameModeType::DestroyDestractable,
         [](TournamentGoalModesTest& t) {
             for (int i = 0; i < 4; ++i)
                 t.level.Place("Level/Crate", static_cast<float>(i));
             return Make<DestroyModeController>(t);
         },
         [](TournamentGoalModesTest&, GameTournementsModeController&) {
             // The crate's reward is marked as taken once the crate is broken, which is how the
             // next event finds a fresh one. The fourth crate is there for the extra event after
             // the win.
             for (auto* crate : Engine::Object::FindObjectsOfType<Destructibles::Destructible>())
                 if (!crate->GetComponent<Level::Reward>()->taked()) {
                     crate->CheckDestruct(0.0f);
                     return;
                 }
         }},
        {"helper uses", GameModeType::UseHelper, Make<UseHelperModeController>,
         [](TournamentGoalModesTest&, GameTournementsModeController& m) {
             // The cast holds because this case's own `make` builds a UseHelperModeController.
             static_cast<UseHelperModeController&>(m).UsePlayerHelper();
         },
         false},
    };
    for (const GoalCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto mode = c.make(*this);
        auto info = RegisterCounter();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->Type, GUITournamentControllerType::Counter);
        EXPECT_EQ(info->GameModeType, c.type);
        EXPECT_EQ(info->Param, 3);
        EXPECT_EQ(info->ModeDescription, "Goal 3");
        // Among the counter modes in this table, the super-attack one alone can fail before the
        // level ends, so it alone offers input for the fail window.
        EXPECT_EQ(static_cast<bool>(info->GetMissionFailInfoFunc), c.type == GameModeType::KillEnemySuperAttack);

        for (int i = 0; i < 3; ++i)
            c.event(*this, *mode);
        world.Tick();
        if (c.tokens) {
            EXPECT_TRUE(counts.empty()) << "the count rises when a token lands";
            // Three events mean three tokens under way and no win yet; LandAll() then raises the
            // count one by one, as the expected {1, 3}, {2, 3}, {3, 3} show.
            EXPECT_EQ(host.inFlight(), 3u);
            EXPECT_EQ(host.finishes, 0);
            host.LandAll();
        }
        EXPECT_EQ(counts, (Counts{{1, 3}, {2, 3}, {3, 3}}));
        EXPECT_EQ(host.finishes, 1);
        // An event after the win must neither finish the mission again nor refresh the HUD, so the
        // list of counts stays at 3.
        c.event(*this, *mode);
        world.Tick();
        host.LandAll();
        EXPECT_EQ(host.finishes, 1) << "a fourth changes nothing";
        EXPECT_EQ(counts.size(), 3u);

        // Releases the mode before the level and the host that it works with are cleared.
        mode.reset();
        NextLevel();
    }
}

TEST_F(TournamentGoalModesTest, AGoalThatCouldNeverBeReachedIsCountedToOneThatCanAndTheHudShowsIt) {
    // A goal below 1 is raised to 1, and a chest goal is lowered to the number of reward points: 5
    // with 3 points becomes 3. The mode then places as many chests as the goal, so 4 points and a
    // goal of 1 give one chest.
    const struct {
        const char* name;
        std::int32_t param;
        int rewardPoints;
        std::int32_t goal;
        std::size_t chests;
    } cases[] = {
        {"goal 0", 0, 4, 1, 1},
        {"goal below 0", -2, 4, 1, 1},
        {"more chests than the level can place", 5, 3, 3, 3},
        {"as many as the level can place", 3, 3, 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture has to start before the mode is made, because the goal is corrected, and the
        // correction logged, in the constructor.
        Runtime::LogCapture log;
        record.MissionTournamentModel.ModeParam = c.param;
        for (int i = 0; i < c.rewardPoints; ++i)
            level.Place("Level/RewardSpawnPoint", static_cast<float>(i));
        DefeatGuardModeController mode(Info());
        auto info = RegisterCounter();
        EXPECT_EQ(info->Param, c.goal);
        EXPECT_EQ(info->ModeDescription, "Goal " + std::to_string(c.goal));
        const auto messages = log.Messages();
        // One message is expected when the goal was changed and none when it was kept, as with 3
        // chests on 3 points.
        EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                                [](const std::string& m) { return m.find("Tournament goal") != std::string::npos; }),
                  c.goal == c.param ? 0 : 1);
        std::vector<Level::Reward*> chests;
        for (auto* reward : Engine::Object::FindObjectsOfType<Level::Reward>())
            if (reward->GetRewardType() == RewardType::TournamentModeFoundChest)
                chests.push_back(reward);
        ASSERT_EQ(chests.size(), c.chests);
        for (auto* chest : chests)
            chest->TakeReward();
        host.LandAll();
        EXPECT_EQ(host.finishes, 1) << "every chest placed wins";
        NextLevel();
    }
    // The lower bound applies to modes without chests as well: a goal of 0 becomes 1, and a single
    // helper use wins. No LandAll() is needed, as helper uses count directly.
    record.MissionTournamentModel.ModeParam = 0;
    UseHelperModeController helper(Info());
    RegisterCounter();
    helper.UsePlayerHelper();
    EXPECT_EQ(counts, (Counts{{1, 1}}));
    EXPECT_EQ(host.finishes, 1);
}

TEST_F(TournamentGoalModesTest, TheRaceClockReportsItsSecondsInGameTime) {
    RacingModeController mode(Info());
    // A race registers a timer record instead of a counter one, so RegisterCounter() cannot be
    // used here.
    auto info = std::dynamic_pointer_cast<CreateTimerModeGUIInfo>(gui.tournamentControllers.back());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Type, GUITournamentControllerType::Timer);
    EXPECT_EQ(info->GameModeType, GameModeType::FinishTime);
    EXPECT_EQ(info->Param, 3);
    ASSERT_TRUE(info->GetMissionFailInfoFunc);
    EXPECT_TRUE(info->GetMissionFailInfoFunc().has_value());
    EXPECT_EQ(host.failInfos, 1) << "the fail window's input is the mission controller's";
    std::vector<std::pair<double, std::int32_t>> reports;
    double now = 0.0;
    // The lambda reads `now` by reference, so each report is stored with the game time at which it
    // came. It is registered before the routines start, or the first report at 0.0 would be
    // missed.
    info->RefreshRegistrator([&](std::int32_t seconds) { reports.emplace_back(now, seconds); });
    RunRoutines();
    // 60 frames of 0.1 make 6 seconds, well past the last report at about 4, so a clock that ran
    // on below 0 would add a fifth report.
    for (int frame = 0; frame < 60; ++frame) {
        world.Tick(0.1);
        now += 0.1;
    }
    ASSERT_EQ(reports.size(), 4u);
    const std::int32_t expected[] = {3, 2, 1, 0};
    // The opening 3 stays for two seconds, and after that the clock drops by one each second.
    const double at[] = {0.0, 2.0, 3.0, 4.0};
    for (std::size_t i = 0; i < reports.size(); ++i) {
        EXPECT_EQ(reports[i].second, expected[i]);
        // The tolerance is a little more than one frame of 0.1, since a report can only come on a
        // frame.
        EXPECT_NEAR(reports[i].first, at[i], 0.15) << "report " << i;
    }
    EXPECT_EQ(host.finishes, 0) << "the level finish is the win";
}

TEST_F(TournamentGoalModesTest, TheSuperAttackGoalFailsOnlyWhenItsTokensCanNoLongerReachIt) {
    using Units::Enemies::EnemyAttackerType;
    // With a goal of 2, one super-attack kill is not enough, so the cases with a single such kill
    // turn on whether another is still possible.
    record.MissionTournamentModel.ModeParam = 2;
    const struct {
        const char* name;
        int altars;
        std::vector<bool> superKills; // how each enemy dies, in order
        // Counts the super attacks spent before the enemies die; the cases that use one have
        // exactly one altar, so none is left.
        int superAttacksUsed;
        bool landBeforeDelay;
        std::vector<TournamentFailType> fails;
        int finishes;
    } cases[] = {
        // The last enemy's death starts the delay, but its token is still flying at its end.
        {"the last kill wins", 0, {true, true}, 0, false, {}, 1},
        {"the last kill wins, landed", 0, {true, true}, 0, true, {}, 1},
        {"a common kill leaves the goal out of reach",
         0,
         {true, false},
         0,
         true,
         {TournamentFailType::FailDaedEnemy},
         0},
        {"out of super attacks", 1, {true}, 1, true, {TournamentFailType::FailHavntResource}, 0},
        // Two reasons, one fail.
        {"both run out", 1, {false, true}, 1, true, {TournamentFailType::FailHavntResource}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < c.altars; ++i)
            level.Place("Level/SuperAttackAltar", 20.0f + i);
        std::vector<Units::Enemies::SpawnPoint*> points;
        for (std::size_t i = 0; i < c.superKills.size(); ++i)
            points.push_back(level.EnemyPoint("Enemy_" + std::to_string(i)));
        // Made after the altars and spawn points, because it counts both while it is constructed,
        // as the two checks below show.
        KillSuperAttackModeController mode(Info());
        RegisterCounter();
        EXPECT_EQ(mode.attackCount(), c.altars);
        EXPECT_EQ(mode.enemyCount(), static_cast<std::int32_t>(points.size()));
        for (int i = 0; i < c.superAttacksUsed; ++i)
            mode.UsedSuperAttack();
        for (std::size_t i = 0; i < points.size(); ++i) {
            Units::Enemies::EnemyController* enemy = Enemy(EnemyAttackerType::Fighter);
            // Raises the spawn and registers the enemy before killing it, so the mode sees a full
            // life for each of the enemies it counted at the start.
            points[i]->onSpawn.Raise(enemy->sceneObject());
            mode.RegisterEnemy(*enemy);
            Kill(*enemy, c.superKills[i]);
        }
        // Decides what the mode sees when its delay ends. Landed tokens are already in the count;
        // tokens still flying have to be counted as on their way, or the first case would fail
        // although its second token completes the goal.
        if (c.landBeforeDelay)
            host.LandAll();
        RunRoutines();
        // 25 steps of 0.1 let 2.5 seconds pass, enough for the delay after the last death to run
        // out.
        world.Tick(0.1, 25);
        EXPECT_EQ(fails, c.fails);
        host.LandAll();
        // A second wait of the same length shows that a fail is reported once, and that tokens
        // landing late do not add another.
        world.Tick(0.1, 25);
        EXPECT_EQ(fails, c.fails);
        // A failed case also expects 0 finishes, so a late token must not turn the fail into a
        // win.
        EXPECT_EQ(host.finishes, c.finishes);
        NextLevel();
    }
}

} // namespace
} // namespace Game::GameModes
