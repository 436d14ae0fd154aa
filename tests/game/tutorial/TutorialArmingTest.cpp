#include "tests/game/tutorial/TutorialTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace Game::Tutorial::Testing {
namespace {

using T = TutorialStepType;

constexpr const char* kArmed = "step start skip - -";
constexpr const char* kIdle = "- - - - -";

class TutorialArmingTest : public TutorialFixture {};

TEST_F(TutorialArmingTest, ArmsTheModelsStepsThatTheProgressLacksAfterGroupsAndClearStepsAreApplied) {
    const Types model = {T::Step_roll_1, T::Step_roll_2, T::Step_roll_3, T::Step_jump, T::Step_super_attack};
    struct Case {
        const char* name;
        Types completedBefore;
        Types clearSteps;
        Types completedAfter;
        Types armed;
    };
    const std::vector<Types> groups = {{T::Step_roll_1, T::Step_roll_2, T::Step_roll_3},
                                       {T::Step_jump, T::Step_super_attack}};
    const Case cases[] = {
        {"a new player runs every step of the model", {}, {}, {}, model},
        {"a group missing one step is done again whole; a whole group stays recorded",
         {T::Step_roll_1, T::Step_roll_2, T::Step_jump, T::Step_super_attack},
         {},
         {T::Step_jump, T::Step_super_attack},
         {T::Step_roll_1, T::Step_roll_2, T::Step_roll_3}},
        {"clear steps run again at every start, and take their group with them",
         {T::Step_roll_1, T::Step_roll_2, T::Step_roll_3, T::Step_jump, T::Step_super_attack, T::Step_take_chest},
         {T::Step_take_chest, T::Step_jump},
         {T::Step_roll_1, T::Step_roll_2, T::Step_roll_3},
         {T::Step_jump, T::Step_super_attack}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneSpec spec{.model = model, .groups = groups, .clearSteps = c.clearSteps};
        for (T type : model)
            spec.steps.push_back({type});
        // In the scene, not in the model: never armed.
        spec.steps.push_back({T::Step_use_bomb_1});
        TutorialManager& manager = Build(spec);
        progress.TutorialStepsCompleted = c.completedBefore;
        manager.SetGameProgressModel(&progress);

        EXPECT_EQ(progress.TutorialStepsCompleted, c.completedAfter);
        for (T type : model)
            EXPECT_EQ(State(type), std::find(c.armed.begin(), c.armed.end(), type) != c.armed.end() ? kArmed : kIdle)
                << Runtime::EnumName(type);
        EXPECT_EQ(State(T::Step_use_bomb_1), kIdle);
        EXPECT_TRUE(roots.back()->transform().Find("View")->sceneObject().activeSelf())
            << "arming shows the tutorial view, whose start hides the step views";
        Engine::Object::DestroyImmediate(roots.back());
        roots.pop_back();
    }
}

TEST_F(TutorialArmingTest, NothingIsArmedWithoutProgressOrOnceTheTutorialIsComplete) {
    struct Case {
        const char* name;
        bool withProgress;
        bool completed;
    };
    for (const Case& c : {Case{"no progress", false, false}, Case{"tutorial completed", true, true}}) {
        SCOPED_TRACE(c.name);
        TutorialManager& manager = Build({.model = {T::Step_roll_1}, .steps = {{T::Step_roll_1}}});
        progress.TutorialCompleted = c.completed;
        manager.SetGameProgressModel(c.withProgress ? &progress : nullptr);
        EXPECT_EQ(State(T::Step_roll_1), kIdle);
        EXPECT_FALSE(roots.back()->transform().Find("View")->sceneObject().activeSelf());
        EXPECT_TRUE(progress.TutorialStepsCompleted.empty());
        Engine::Object::DestroyImmediate(roots.back());
        roots.pop_back();
    }
}

TEST_F(TutorialArmingTest, AManagerWithoutAModelArmsNothingAndSaysWhy) {
    TutorialManager& manager = Build({.steps = {{T::Step_roll_1}}, .noModel = true});
    manager.SetGameProgressModel(&progress);
    EXPECT_EQ(State(T::Step_roll_1), kIdle);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "has no tutorial model"));
}

TEST_F(TutorialArmingTest, TheMissionControllersWayInWritesTheProgressThenArms) {
    TutorialManager& manager = Build({.model = {T::Step_roll_1}, .steps = {{T::Step_roll_1}}});
    ITutorialManager& asController = manager;
    asController.SetGameProgress(&progress);
    EXPECT_EQ(State(T::Step_roll_1), kIdle) << "writing the progress alone arms nothing";
    asController.Init();
    EXPECT_EQ(State(T::Step_roll_1), kArmed);
}

} // namespace
} // namespace Game::Tutorial::Testing
