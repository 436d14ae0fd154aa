/*
 * Tests the two checkers that watch the battle mission window: one for a level not reached yet,
 * one for the hero's power. Each test places a checker with its window, passes a mission to
 * OpenWindow and lets frames run to see whether the finish action fires after the wait. The power
 * test also reads the analytics event sent for the opening. The firing count and the event list
 * belong to the fixture, so table-driven tests reset what they use before each case.
 */
#include "tests/game/tutorial/TutorialTestSupport.h"

#include "data/views/BattleMissionInfo.h"
#include "game/tutorial/CheckEnoughPowerForBattle.h"
#include "game/tutorial/CheckPlayerLevelForBattle.h"
#include "ui/metagame/BaseWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Game::Tutorial::Testing {
namespace {

using Runtime::Json;

// Level requirement and hero power are handed over as functions, the mission power as a plain
// number. The lambdas capture by value, so they stay valid after this call returns.
std::shared_ptr<Metagame::BattleMissionInfo> Mission(const std::string& id, std::int32_t levelRequirement,
                                                     std::int32_t heroPower, std::int32_t missionPower) {
    return std::make_shared<Metagame::BattleMissionInfo>(
        id, Metagame::MissionType{}, [levelRequirement] { return levelRequirement; }, nullptr, nullptr, 0, nullptr, 1,
        "", "", 0, nullptr, missionPower, [heroPower] { return heroPower; }, nullptr, nullptr);
}

// The mission window's checkers beside an open window "Window" (id 60), waiting 2 s once armed.
class TutorialBattleWindowCheckersTest : public TutorialFixture {
protected:
    // The window is a child of the checker's object, so destroying that object removes both. The
    // closing frame lets the components start before a test calls OpenWindow.
    template <class T> T& PlaceChecker(const std::string& type, Json fields = Json::object()) {
        fields["_baseWindow"] = Ref(60);
        fields["_seconds"] = 2.0;
        fields["_timeRefresh"] = 0.0;
        Engine::SceneObject* object = Place(Object(
            type, Json::array({Component(type, 1, std::move(fields))}),
            Json::array({Object("Window", Json::array({Component("BaseWindow", 60, {{"_openedOnStart", true}})}))})));
        T& checker = *object->GetComponent<T>();
        checker.SetFinishAction([this] { ++fired; });
        world.Tick();
        return checker;
    }
    // Fired within the 2 s wait, and after it.
    std::string FiredAround() {
        // Six frames make 1.5 s, still inside the 2 s wait; four more reach 2.5 s. The text holds
        // the early count but only whether it grew later, because a polled checker may fire more
        // than once by then.
        world.Tick(0.25, 6);
        const int early = fired;
        world.Tick(0.25, 4);
        return std::to_string(early) + (fired > early ? " then fires" : " then stays");
    }

    int fired = 0;
};

TEST_F(TutorialBattleWindowCheckersTest, TheLevelCheckArmsOnlyForAMissionWhoseLevelIsNotReachedYet) {
    // A positive requirement arms the check, while 0 and -1 do not. Hero and mission power are
    // equal in all rows, so the level alone decides.
    const struct {
        const char* what;
        std::int32_t requirement;
        std::string fired;
    } cases[] = {
        {"level 5 required, not reached", 5, "0 then fires"},
        // The record answers 0 for a mission without a requirement: nothing to teach there.
        {"no requirement", 0, "0 then stays"},
        {"requirement met", -1, "0 then stays"},
    };
    for (const auto& test : cases) {
        fired = 0;
        auto& checker = PlaceChecker<CheckPlayerLevelForBattle>("CheckPlayerLevelForBattle");
        checker.OpenWindow(Mission("m1", test.requirement, 10, 10));
        EXPECT_EQ(FiredAround(), test.fired) << test.what;
        // A frame runs after Destroy, before the next case places another checker and window with
        // the same ids.
        Engine::Object::Destroy(&checker.sceneObject());
        world.Tick();
    }
}

TEST_F(TutorialBattleWindowCheckersTest, TheArmedCheckHoldsOnlyWhileTheWindowIsOpen) {
    auto& checker = PlaceChecker<CheckPlayerLevelForBattle>("CheckPlayerLevelForBattle");
    auto& window = *checker.transform()
                        .Find("Window")
                        ->sceneObject()
                        .GetComponent<UI::Metagame::Windows::MainWindow::BaseWindow>();
    checker.OpenWindow(Mission("m1", 3, 10, 10));
    window.Close();
    // Twelve frames are 3 s, longer than the wait, so the closed window is what makes Check false.
    // After Open it holds at once, with no further frame and no second OpenWindow.
    world.Tick(0.25, 12);
    EXPECT_FALSE(checker.Check());
    window.Open();
    EXPECT_TRUE(checker.Check()) << "armed for good";
}

TEST_F(TutorialBattleWindowCheckersTest, ThePowerCheckReportsEveryOpeningOfItsMissionAndArmsAsConfigured) {
    // The HeroPower field is a 0 or 1 flag for the configured condition, not the power itself.
    // With _checkEnough set, 40 against 40 gives 1 and 39 gives 0; with it unset, 39 gives 1 and
    // 40 gives 0. An unreached level gives 0 even at 50 against 40. The checker fires in exactly
    // the rows that report 1.
    const struct {
        const char* what;
        bool checkEnough;
        std::shared_ptr<Metagame::BattleMissionInfo> mission;
        // "" when nothing is reported.
        std::string report;
        std::string fired;
    } cases[] = {
        {"another mission", true, Mission("m2", -1, 50, 40), "", "0 then stays"},
        {"strong enough", true, Mission("m1", -1, 40, 40), "m1 -1 1 0.0.8", "0 then fires"},
        {"too weak", true, Mission("m1", -1, 39, 40), "m1 -1 0 0.0.8", "0 then stays"},
        {"level not reached", true, Mission("m1", 4, 50, 40), "m1 4 0 0.0.8", "0 then stays"},
        {"waiting for a weak hero", false, Mission("m1", -1, 39, 40), "m1 -1 1 0.0.8", "0 then fires"},
        {"waiting for a weak hero, strong", false, Mission("m1", -1, 40, 40), "m1 -1 0 0.0.8", "0 then stays"},
    };
    for (const auto& test : cases) {
        fired = 0;
        analytics->clear();
        auto& checker = PlaceChecker<CheckEnoughPowerForBattle>(
            "CheckEnoughPowerForBattle", {{"_missionID", "m1"}, {"_checkEnough", test.checkEnough}});
        checker.OpenWindow(test.mission);
        EXPECT_EQ(FiredAround(), test.fired) << test.what;
        // Stays empty if no event came. The loop keeps just the last event, so the size check
        // below is what rules out a second report for one opening.
        std::string report;
        for (const Halvo::Testing::ReportedEvent& event : *analytics) {
            EXPECT_EQ(event.name, "open_battle_screen");
            report = event.Get<std::string>("MissionID") + " " +
                     std::to_string(event.Get<std::int32_t>("PlayerLevel")) + " " +
                     std::to_string(event.Get<std::int32_t>("HeroPower")) + " " + event.Get<std::string>("Version");
        }
        EXPECT_LE(analytics->size(), 1u) << test.what;
        EXPECT_EQ(report, test.report) << test.what;
        Engine::Object::Destroy(&checker.sceneObject());
        world.Tick();
    }
}

} // namespace
} // namespace Game::Tutorial::Testing
