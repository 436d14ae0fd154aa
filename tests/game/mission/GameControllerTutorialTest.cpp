/*
 * Builds a two-step tutorial from an inline template, marks the first step as completed in the
 * saved progress and checks that the controller's start arms only the second. The type
 * registration, model override and progress are all in place before the template is instantiated
 * under the new controller, so that its first frame finds a complete tutorial.
 */
#include "tests/game/mission/MissionTestSupport.h"

#include "data/models/GameProgressModel.h"
#include "game/tutorial/Registration.h"
#include "game/tutorial/TutorialChecker.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialModel.h"
#include "game/tutorial/TutorialStep.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"

#include <gtest/gtest.h>

#include <memory>

namespace Game::Testing {
namespace {

using Metagame::TutorialStepType;

// A level's tutorial: two steps of a two-step model, each with its start and finish checkers.
constexpr const char* kTutorial = R"({"objects": [{"name": "Tutorial", "components": [
    {"type": "TutorialManager", "fields": {"_tutorialModel": {"asset": "Tests/LevelTutorialModel"},
       "_tutorialSteps": [{"ref": 11}, {"ref": 21}]}}],
  "children": [
    {"name": "Roll1", "components": [{"type": "TutorialStep", "id": 11, "enabled": false,
       "fields": {"_stepType": 1, "_startChecker": {"ref": 12}, "_finishChecker": {"ref": 13}}},
       {"type": "TutorialChecker", "id": 12}, {"type": "TutorialChecker", "id": 13}]},
    {"name": "Roll2", "components": [{"type": "TutorialStep", "id": 21, "enabled": false,
       "fields": {"_stepType": 2, "_startChecker": {"ref": 22}, "_finishChecker": {"ref": 23}}},
       {"type": "TutorialChecker", "id": 22}, {"type": "TutorialChecker", "id": 23}]}]}]})";

TEST(GameControllerTutorial, TheLevelsTutorialManagerIsArmedWithTheSavedProgressWhenTheControllerStarts) {
    MissionWorld world;
    Data::GlobalData& root = world.CreateRoot();
    // The template names its components by strings, so their types are registered before it is
    // read.
    Tutorial::RegisterTypes();
    auto model = std::make_unique<Tutorial::TutorialModel>();
    model->TutorialSteps = {{TutorialStepType::Step_roll_1}, {TutorialStepType::Step_roll_2}};
    // The path must equal the asset path in the template's _tutorialModel field, as that is how
    // the manager gets this model.
    Engine::Resources::AddOverride("Tests/LevelTutorialModel", std::move(model));
    root.GetGameProgress()->TutorialStepsCompleted = {TutorialStepType::Step_roll_1};
    auto read = Engine::Template::Read(kTutorial, "Tutorial.prefab.json");
    ASSERT_TRUE(read.Ok()) << read.message();

    Engine::SceneObject* tutorial = nullptr;
    world.mission->MissionType = Metagame::MissionType::Raid;
    // Instantiating inside the callback puts the tutorial under the controller's transform before
    // the first frame, which is when it gets armed.
    GameController& controller = world.CreateRecordingController([&](GameController& created) {
        tutorial = Engine::Object::Instantiate(read.value().get(), &created.transform());
    });
    ASSERT_NE(tutorial, nullptr);
    const auto step = [&](const char* name) {
        return tutorial->transform().Find(name)->sceneObject().GetComponent<Tutorial::TutorialStep>();
    };
    // Both steps are disabled in the template, so a step found enabled later was enabled by the
    // start.
    EXPECT_FALSE(step("Roll2")->enabled()) << "nothing is armed before the controller starts";

    world.battle.Step();
    EXPECT_FALSE(step("Roll1")->enabled()) << "recorded in the saved progress";
    EXPECT_TRUE(step("Roll2")->enabled());
    // Index 0 is the checker with id 22, listed first on Roll2 and referenced by _startChecker; id
    // 23 is the finish checker.
    EXPECT_TRUE(
        tutorial->transform().Find("Roll2")->sceneObject().GetComponents<Tutorial::TutorialChecker>()[0]->enabled())
        << "its start checker is live";
    EXPECT_TRUE(controller.IsGameLoadingStateFinish(Metagame::StartStepState::Tutorial));
}

} // namespace
} // namespace Game::Testing
