/*
 * Follows single tutorial steps through their life: armed, running, ended, and armed again by a
 * show request. Tests fire the start, skip and finish checkers by hand, then compare the active
 * parts of the step, the order of view and event calls, the recorded types and the analytics
 * reports. A step with a view is recorded when that view reports its end, so the view is a link in
 * the chain and not mere display. Steps that were never armed take a separate path, ended by the
 * sweep without record or report.
 */
#include "tests/game/tutorial/TutorialTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Game::Tutorial::Testing {
namespace {

using T = TutorialStepType;
using Lines = std::vector<std::string>;

class TutorialStepTest : public TutorialFixture {
protected:
    // Steps of the model are expected to stand armed as soon as this returns, with no frame in
    // between.
    TutorialManager& BuildArmed(const SceneSpec& spec) {
        TutorialManager& manager = Build(spec);
        manager.SetGameProgressModel(&progress);
        return manager;
    }
};

TEST_F(TutorialStepTest, AStepGoesFromArmedToRunningToEndedAndIsRecordedWhenItsViewHasEnded) {
    TutorialManager& manager = BuildArmed({.model = {T::Step_use_bomb_1}, .steps = {{T::Step_use_bomb_1}}});
    // The state text lists the step object and its start, skip, reset and finish checkers in that
    // order, with a dash for an inactive one. Starting trades the start checker for the reset and
    // finish ones.
    EXPECT_EQ(State(T::Step_use_bomb_1), "step start skip - -");
    Checker(T::Step_use_bomb_1, "Finish").Fire();
    EXPECT_TRUE(Calls().empty()) << "the finish checker is off until the step runs";

    Checker(T::Step_use_bomb_1, "Start").Fire();
    EXPECT_EQ(State(T::Step_use_bomb_1), "step - skip reset finish");
    EXPECT_EQ(Calls(), (Lines{"init Step_use_bomb_1", "view start Step_use_bomb_1"}));
    EXPECT_EQ(Reports(), (Lines{"tutorial_start_step Step_use_bomb_1 11"}));

    Calls().clear();
    Checker(T::Step_use_bomb_1, "Finish").Fire();
    EXPECT_EQ(State(T::Step_use_bomb_1), "- - - - -");
    EXPECT_FALSE(manager.IsStepFinished(T::Step_use_bomb_1)) << "recorded only once the view's end animation is over";
    // The test ends the view's animation itself, which makes the gap between the step's end and
    // its record observable.
    View(T::Step_use_bomb_1)->EndAnimation();
    EXPECT_EQ(Calls(), (Lines{"view end Step_use_bomb_1", "view ended Step_use_bomb_1", "event Step_use_bomb_1"}));
    EXPECT_EQ(progress.TutorialStepsCompleted, (Types{T::Step_use_bomb_1}));
    EXPECT_TRUE(manager.IsStepFinished(T::Step_use_bomb_1));
    EXPECT_EQ(Reports(), (Lines{"tutorial_end_step Step_use_bomb_1 11"}));

    Calls().clear();
    // Three ways in are tried on the ended step: its checker, a direct start and a forced finish.
    Checker(T::Step_use_bomb_1, "Start").Fire();
    Step(T::Step_use_bomb_1).StartStep();
    Step(T::Step_use_bomb_1).FinishStep(true);
    EXPECT_TRUE(Calls().empty()) << "an ended step neither starts nor ends again";
}

TEST_F(TutorialStepTest, ASkipEndsTheStepAtOnceArmedOrRunning) {
    BuildArmed({.model = {T::Step_jump, T::Step_attack}, .steps = {{T::Step_jump}, {T::Step_attack}}});
    Checker(T::Step_jump, "Skip").Fire();
    Checker(T::Step_attack, "Start").Fire();
    Checker(T::Step_attack, "Skip").Fire();
    // Step_jump is skipped while armed, so it has no init or view start. Step_attack was running
    // and shows both before the same three closing calls.
    EXPECT_EQ(Calls(), (Lines{"view forced Step_jump", "view ended Step_jump", "event Step_jump", "init Step_attack",
                              "view start Step_attack", "view forced Step_attack", "view ended Step_attack",
                              "event Step_attack"}));
    EXPECT_EQ(progress.TutorialStepsCompleted, (Types{T::Step_jump, T::Step_attack}));
    EXPECT_EQ(State(T::Step_jump), "- - - - -");
}

TEST_F(TutorialStepTest, AnArmedStepWithoutAViewIsRecordedWhenItEnds) {
    BuildArmed({.model = {T::Step_jump}, .steps = {{.type = T::Step_jump, .view = false}}});
    Checker(T::Step_jump, "Start").Fire();
    // With no view there is no end animation to wait for, and the finish records the step within
    // this call.
    Checker(T::Step_jump, "Finish").Fire();
    EXPECT_EQ(State(T::Step_jump), "- - - - -");
    EXPECT_EQ(Calls(), (Lines{"init Step_jump", "event Step_jump"}));
    EXPECT_EQ(progress.TutorialStepsCompleted, (Types{T::Step_jump}));
    EXPECT_EQ(Reports(), (Lines{"tutorial_start_step Step_jump 4", "tutorial_end_step Step_jump 4"}));
}

TEST_F(TutorialStepTest, AStepThatWasNeverArmedEndsOnceWhenSweptAndNothingIsRecorded) {
    // Enabled as placed, not in the model; the sweep of a scene without progress ends it.
    for (bool view : {true, false}) {
        SCOPED_TRACE(view ? "with a view" : "without a view");
        // Plain Build is used so that no progress is handed over; the next frame's sweep then ends
        // the placed step.
        Build({.model = {T::Step_jump}, .steps = {{.type = T::Step_attack, .view = view, .enabled = true}}});
        world.Tick();
        EXPECT_EQ(State(T::Step_attack), "- - - - -");
        EXPECT_EQ(Calls(), view ? (Lines{"view forced Step_attack", "view ended Step_attack"}) : Lines{})
            << "no finish event runs";
        world.Tick();
        EXPECT_EQ(Calls().size(), view ? 2u : 0u) << "an ended step stops the sweep at once";
        EXPECT_TRUE(Reports().empty());
        // The call list outlives the scene, and the second pass expects it to be empty.
        Calls().clear();
        Engine::Object::DestroyImmediate(roots.back());
        roots.pop_back();
    }
}

TEST_F(TutorialStepTest, AShowRequestReArmsItsStepsAndOneCheckConsumesIt) {
    TutorialManager& manager = BuildArmed(
        {.model = {T::Step_equip_1_1, T::Step_equip_1_2}, .steps = {{T::Step_equip_1_1}, {T::Step_equip_1_2}}});
    Checker(T::Step_equip_1_1, "Skip").Fire();
    EXPECT_EQ(State(T::Step_equip_1_1), "- - - - -");
    EXPECT_FALSE(manager.CheckShowStepType(T::Step_equip_1_1)) << "no request yet";

    // Step_smithy_1 has no step object in this scene, which the request has to tolerate.
    manager.SetShowStepType({T::Step_equip_1_1, T::Step_equip_1_2, T::Step_smithy_1}, "Sword_1");
    EXPECT_EQ(State(T::Step_equip_1_1), "step start skip - -") << "an ended step is armed again";
    EXPECT_EQ(manager.GetItemID(), "Sword_1");
    // A miss must not use up the request, or the hit on the next line would fail.
    EXPECT_FALSE(manager.CheckShowStepType(T::Step_smithy_2)) << "a type the request lacks leaves it";
    EXPECT_TRUE(manager.CheckShowStepType(T::Step_equip_1_2));
    EXPECT_FALSE(manager.CheckShowStepType(T::Step_equip_1_2));
    EXPECT_FALSE(manager.CheckShowStepType(T::Step_equip_1_1)) << "one answer consumed the whole request";

    Calls().clear();
    Checker(T::Step_equip_1_1, "Skip").Fire();
    EXPECT_EQ(Calls(), (Lines{"view forced Step_equip_1_1", "view ended Step_equip_1_1", "event Step_equip_1_1"}));
    EXPECT_EQ(progress.TutorialStepsCompleted, (Types{T::Step_equip_1_1})) << "recorded once";
    // Reports are read here for the first time in this test, so the end from before the request is
    // included.
    EXPECT_EQ(Reports(), (Lines{"tutorial_end_step Step_equip_1_1 46", "tutorial_end_step Step_equip_1_1 46"}))
        << "the second end is reported again";
}

} // namespace
} // namespace Game::Tutorial::Testing
