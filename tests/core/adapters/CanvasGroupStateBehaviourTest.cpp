/*
 * Checks a state machine behaviour that writes alpha and input switches to a canvas group when its
 * animator state is entered. The fixture builds a two-state controller whose states carry JSON
 * settings, and a VisibleAnimator flips the bool that moves between them, so each case goes from
 * parameter to transition to state entry to group. A separate test feeds settings straight to
 * Configure to see which are refused.
 */
#include "core/adapters/CanvasGroupStateBehaviour.h"
#include "core/adapters/VisibleAnimator.h"
#include "tests/core/adapters/AnimatorTestSupport.h"

#include "platform/runtime/Json.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>

using Halvo::Core::CanvasGroupStateBehaviour;

namespace {

// A panel whose "Hidden" and "Visible" states switch its canvas group, driven by a VisibleAnimator.
class CanvasGroupStateBehaviourTest : public ::testing::Test {
protected:
    void SetUp() override {
        // States name their behaviour by type string, so the type is registered before the
        // controller that mentions it is given to an animator.
        Engine::StateMachineBehaviour::Register<CanvasGroupStateBehaviour>(CanvasGroupStateBehaviour::TypeName);
        auto controller = std::make_shared<Engine::AnimatorController>();
        controller->parameters = {{"Visible", Engine::AnimatorControllerParameterType::Bool}};
        Engine::AnimatorControllerLayer layer;
        auto hidden = AdapterTesting::State("Hidden");
        hidden.behaviours.push_back({CanvasGroupStateBehaviour::TypeName,
                                     std::make_shared<const Runtime::Json>(Runtime::Json{
                                         {"alpha", 0.0}, {"interactable", false}, {"blocksRaycasts", false}})});
        auto visible = AdapterTesting::State("Visible");
        // "interactable" is left out on purpose: the test relies on this state having no say over
        // that switch.
        visible.behaviours.push_back(
            {CanvasGroupStateBehaviour::TypeName,
             std::make_shared<const Runtime::Json>(Runtime::Json{{"alpha", 1.0}, {"blocksRaycasts", true}})});
        layer.states = {hidden, visible};
        using Mode = Engine::AnimatorConditionMode;
        layer.transitions = {AdapterTesting::Transition("Hidden", "Visible", Mode::If, "Visible"),
                             AdapterTesting::Transition("Visible", "Hidden", Mode::IfNot, "Visible")};
        controller->layers = {layer};
        // The group sits on the same object as the animator, and is there before the controller is
        // set, so the first state entry finds it.
        group = panel->AddComponent<Engine::UI::CanvasGroup>();
        auto* animator = panel->AddComponent<Engine::Animator>();
        animator->SetController(controller);
        visibleAnimator = panel->AddComponent<Halvo::Core::VisibleAnimator>();
        visibleAnimator->SetAnimator(animator);
    }

    Halvo::Testing::TestWorld world;
    Engine::SceneObject* panel = Engine::SceneObject::Create("Panel");
    Engine::UI::CanvasGroup* group = nullptr;
    Halvo::Core::VisibleAnimator* visibleAnimator = nullptr;
};

TEST_F(CanvasGroupStateBehaviourTest, EachStateEntrySetsTheGroupAndLeavesUnsetSwitchesAlone) {
    // The first frame enters the default state, so its settings apply without any transition.
    world.Tick(AdapterTesting::Frame);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(group->interactable());
    EXPECT_FALSE(group->blocksRaycasts());

    visibleAnimator->SetVisible(true);
    // One frame is enough for the new values, although the blend into Visible takes longer to
    // land: the group is set as the transition begins.
    world.Tick(AdapterTesting::Frame);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(group->blocksRaycasts());
    EXPECT_FALSE(group->interactable()) << "the visible state does not name it";

    // Turning the switch on by hand makes the last check meaningful. Otherwise it would still be
    // false from the first entry into Hidden, and passing would not show that the second entry
    // wrote it.
    group->SetInteractable(true);
    visibleAnimator->SetVisible(false);
    world.Tick(AdapterTesting::Frame);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(group->interactable());
}

TEST(CanvasGroupStateBehaviourSettingsTest, SettingsItCannotUseAreRefused) {
    // The cases cover a top-level value that is not an object, an alpha above 1, an alpha that is
    // text, and switches given as a number or as text. The number 1 is not taken for true.
    const Runtime::Json bad[] = {Runtime::Json::array(),
                                 {{"alpha", 1.5}},
                                 {{"alpha", "full"}},
                                 {{"interactable", 1}},
                                 {{"blocksRaycasts", "yes"}}};
    for (const auto& settings : bad) {
        // A new behaviour for each case keeps one refused setting from influencing the next.
        CanvasGroupStateBehaviour behaviour;
        EXPECT_THROW(behaviour.Configure(settings), std::invalid_argument) << settings.dump();
    }
    // Every setting is optional, so an object with none of them is accepted.
    CanvasGroupStateBehaviour empty;
    EXPECT_NO_THROW(empty.Configure(Runtime::Json::object()));
}

} // namespace
