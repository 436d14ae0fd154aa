/*
 * Plays the first story level as a destroy tournament battle and follows a crate from breaking to
 * the win window. The test subscribes to the goal's counter, breaks the crates, steps the battle
 * until their reward flights reach the HUD double, then runs each flight's landing callback by
 * hand. Progress therefore depends on tokens landing and not on crates breaking.
 */
#include "tests/game/mission/FirstStoryLevelScene.h"

#include "data/global/MissionProgressModel.h"
#include "game/level/Destructible.h"
#include "game/level/Reward.h"
#include "game/shared/CreateCounterModeGUIInfo.h"
#include "platform/engine/Object.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Game::Testing {
namespace {

// The first story level under its tournament mission's destroy goal: the finish is hidden and breaking the three
// crates of the level is the only win.
TEST(TournamentLevelTest, BreakingTheFirstLevelsCratesWinsItsDestroyBattleWhenTheLastTokenLands) {
    FirstStoryLevelScene scene({}, [](MissionProgressModel& mission) {
        mission.MissionType = Metagame::MissionType::Tournament_Mode_Destroy;
        mission.MissionTournamentModel.MissionID = "Tournament_D1_00";
        mission.MissionTournamentModel.ModeModifiersID = "Mod_EnemyHp";
        mission.MissionTournamentModel.ModeParam = 3;
    });
    ASSERT_NE(scene.controller, nullptr);
    ASSERT_NE(scene.hud, nullptr);
    ASSERT_EQ(scene.hud->tournamentControllers.size(), 1u);
    auto goal = std::dynamic_pointer_cast<GameModes::CreateCounterModeGUIInfo>(scene.hud->tournamentControllers[0]);
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->Param, 3);
    EXPECT_TRUE(goal->ModifiersDescription.has_value()) << "the battle's special modifier row";
    std::vector<std::pair<std::int32_t, std::int32_t>> counts;
    // Subscribed before any crate breaks, so a count reported too early would end up in `counts`
    // and fail the emptiness check below.
    goal->RefreshRegistrator(
        [&counts](std::int32_t current, std::int32_t target) { counts.emplace_back(current, target); }, {});

    const auto crates = Engine::Object::FindObjectsOfType<Destructibles::Destructible>();
    ASSERT_EQ(crates.size(), 3u);
    for (auto* crate : crates)
        crate->CheckDestruct(0.0f);
    std::vector<Halvo::Testing::GUIControllerDouble::RewardFlight> tokens;
    // The list is rebuilt on each call, so a flight seen in an earlier step is not counted twice;
    // flights of other reward types are left out.
    const auto collect = [&] {
        tokens.clear();
        for (auto& flight : scene.hud->rewardFlights)
            if (flight.type == static_cast<std::int32_t>(Level::RewardType::TournamentModeDestroyDestractable))
                tokens.push_back(flight);
        return tokens.size() == 3;
    };
    // The token effect plays at the crate before it flies to the HUD.
    scene.world.battle.StepUntil(collect, 300);
    ASSERT_EQ(tokens.size(), 3u) << "each broken crate hands itself in";
    EXPECT_TRUE(counts.empty()) << "nothing counts before its token lands";

    for (auto& token : tokens) {
        // Asked ahead of each landing, so the window is shown to be still closed after none, one
        // and two tokens.
        EXPECT_EQ(std::count(scene.hud->calls.begin(), scene.hud->calls.end(), "win window open"), 0);
        ASSERT_TRUE(token.landed);
        token.landed();
    }
    // One more step passes before the totals are read: three landings give 1, 2 and 3 of 3, and
    // the window has opened exactly once.
    scene.world.battle.Step();
    EXPECT_EQ(counts, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(std::count(scene.hud->calls.begin(), scene.hud->calls.end(), "win window open"), 1);
}

} // namespace
} // namespace Game::Testing
