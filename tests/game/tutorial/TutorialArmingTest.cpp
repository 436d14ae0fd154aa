/*
 * Pins down when a tutorial manager arms the steps of its scene and what that does to the recorded
 * progress. The manager tests build a scene from a spec, set up the fixture's progress, hand it
 * over, and then compare each step's State text with an armed or an idle pattern. Progress has to
 * be filled in before the handover, because arming happens during that call. A final test without
 * the fixture loads the model from the content folder and compares its entries with the step enum.
 */
#include "tests/game/tutorial/TutorialTestSupport.h"

#include "game/tutorial/Registration.h"
#include "game/tutorial/TutorialModel.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/runtime/Enum.h"
#include "tests/common/BuildPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include <string>
#include <vector>

namespace Game::Tutorial::Testing {
namespace {

using T = TutorialStepType;

// State gives five fields for a step. An armed step has the first three filled in, and an idle one
// shows a dash in all five.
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
    // In the second case Step_roll_3 is missing, so Step_roll_1 and Step_roll_2 are dropped from
    // the record and all three arm. In the third, clearing Step_jump breaks its group and
    // Step_super_attack goes too; a group check that ran only before the clearing would leave it
    // recorded. Step_take_chest is in neither model nor groups, so it just disappears from the
    // record.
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
        // Overwrites what the previous case left behind, since progress belongs to the fixture and
        // outlives each scene.
        progress.TutorialStepsCompleted = c.completedBefore;
        manager.SetGameProgressModel(&progress);

        EXPECT_EQ(progress.TutorialStepsCompleted, c.completedAfter);
        for (T type : model)
            EXPECT_EQ(State(type), std::find(c.armed.begin(), c.armed.end(), type) != c.armed.end() ? kArmed : kIdle)
                << Runtime::EnumName(type);
        EXPECT_EQ(State(T::Step_use_bomb_1), kIdle);
        EXPECT_TRUE(roots.back()->transform().Find("View")->sceneObject().activeSelf())
            << "arming shows the tutorial view, whose start hides the step views";
        // The scene is gone before the next Build, and dropping its pointer keeps roots.back()
        // from naming a destroyed object.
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
    // Each row leaves one reason not to arm: the first passes null, while the second passes a
    // progress with no recorded steps, so only the completed flag can hold Step_roll_1 back.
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
    // The scene has a step and the progress is valid, so the absent model alone keeps the step
    // idle. The logged error tells this case from the silent ones above.
    TutorialManager& manager = Build({.steps = {{T::Step_roll_1}}, .noModel = true});
    manager.SetGameProgressModel(&progress);
    EXPECT_EQ(State(T::Step_roll_1), kIdle);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "has no tutorial model"));
}

TEST_F(TutorialArmingTest, TheMissionControllersWayInWritesTheProgressThenArms) {
    TutorialManager& manager = Build({.model = {T::Step_roll_1}, .steps = {{T::Step_roll_1}}});
    // The interface splits the handover in two: SetGameProgress stores the progress and Init arms
    // from it, so Init has to come second.
    ITutorialManager& asController = manager;
    asController.SetGameProgress(&progress);
    EXPECT_EQ(State(T::Step_roll_1), kIdle) << "writing the progress alone arms nothing";
    asController.Init();
    EXPECT_EQ(State(T::Step_roll_1), kArmed);
}

} // namespace
} // namespace Game::Tutorial::Testing

namespace Game::Tutorial::Testing {
namespace {

// Every type of the model has to be recorded some day, or the tutorial never completes.
TEST(TutorialSampleModel, ListsEachRecordableStepOnce) {
    Engine::TestDataRoot data;
    Halvo::Testing::TestWorld world;
    // Content path and types are set up before the load, as this asset is the real one from the
    // source tree and not a model built by the test.
    Engine::Application::SetContentPath(std::filesystem::path(BuildPaths::SourceDir) / "content");
    RegisterTypes();
    const auto* model = Engine::Resources::Load<TutorialModel>("Data/TutorialModel");
    ASSERT_NE(model, nullptr);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(model->TutorialSteps.empty());
    std::set<TutorialStepType> seen;
    for (const TutorialStepModel& entry : model->TutorialSteps) {
        // A number in the asset that matches no enumerator has no name, so the failure prints it
        // as an integer. The insert below reports false for a type already seen, which catches
        // duplicates.
        EXPECT_TRUE(Runtime::FindEnumName(entry.StepType).has_value()) << static_cast<int>(entry.StepType);
        EXPECT_TRUE(seen.insert(entry.StepType).second) << Runtime::EnumName(entry.StepType);
    }
    // Only reported, never recorded.
    EXPECT_FALSE(seen.contains(TutorialStepType::Step_first_launch));
    EXPECT_FALSE(seen.contains(TutorialStepType::Unknown));
}

} // namespace
} // namespace Game::Tutorial::Testing
