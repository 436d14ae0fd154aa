/*
 * Drives five small adapter components and checks what each leaves behind on an animator, a
 * particle system or an event. The VisibleAnimator cases share one wired-up animator and step the
 * world frame by frame, since its wait completes only as the animator's base layer moves. The
 * remaining cases build their own scene objects and need no ticks, because the effects they look
 * for follow directly from adding, enabling or activating a component, or from calling it.
 */
#include "core/adapters/AnimatorEventController.h"
#include "core/adapters/ParticlesTrigger.h"
#include "core/adapters/RandomizeAnimatorSpeed.h"
#include "core/adapters/RandomizeFloatParameter.h"
#include "core/adapters/TriggerEnabledEvent.h"
#include "core/adapters/VisibleAnimator.h"
#include "tests/core/adapters/AnimatorTestSupport.h"

#include "platform/engine/SceneObject.h"
#include "platform/render/ParticleSystem.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

using AdapterTesting::Frame;

namespace {

// Members initialise in declaration order: visible is added to the object that animator points at,
// so animator has to stay above it.
class VisibleAnimatorTest : public ::testing::Test {
protected:
    void SetUp() override { visible->SetAnimator(animator); }

    Halvo::Testing::TestWorld world;
    Engine::Animator* animator = AdapterTesting::AddAnimator("window");
    Halvo::Core::VisibleAnimator* visible = animator->sceneObject().AddComponent<Halvo::Core::VisibleAnimator>();
};

TEST_F(VisibleAnimatorTest, SetVisibleAsyncCompletesWhenLayerZeroReachesTheState) {
    auto shown = visible->SetVisibleAsync(true);
    EXPECT_TRUE(visible->isVisible());
    EXPECT_FALSE(shown.IsCompleted());
    // The first update starts the transition, the next one lands in Visible, whose late update completes it.
    world.Tick(Frame);
    EXPECT_FALSE(shown.IsCompleted());
    world.Tick(Frame);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Visible"));
    EXPECT_TRUE(shown.IsCompletedSuccessfully());

    auto again = visible->SetVisibleAsync(true); // already there: the next poll
    world.Tick(Frame);
    EXPECT_TRUE(again.IsCompletedSuccessfully());
}

TEST_F(VisibleAnimatorTest, SetVisibleImmediatelyJumpsWithoutTheParameter) {
    visible->SetVisibleImmediately(true);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Visible"));
    // The bool parameter is still false, and isVisible answers from that rather than from the
    // state on show. No frame is ticked here, because the controller's Visible to Hidden
    // transition fires on a false parameter and would be free to leave the state again.
    EXPECT_FALSE(visible->isVisible());
}

TEST_F(VisibleAnimatorTest, WithoutAnAnimatorNothingHappensAndTheWaitIsDone) {
    visible->SetAnimator(nullptr);
    // With no animator the promise comes back already completed, so a caller that awaits it is not
    // held up.
    EXPECT_TRUE(visible->SetVisibleAsync(true).IsCompletedSuccessfully());
    visible->SetVisible(true);
    visible->SetVisibleImmediately(true);
    // The fixture's animator still exists and was only unbound from the component, so its
    // untouched parameter shows that neither setter reached it.
    EXPECT_FALSE(animator->GetBool("Visible"));
    EXPECT_THROW(visible->isVisible(), std::logic_error);
}

class OnePurposeComponentsTest : public ::testing::Test {
protected:
    Halvo::Testing::TestWorld world;
};

TEST_F(OnePurposeComponentsTest, TriggerEnabledEventRaisesOnEveryEnable) {
    auto* component = Engine::SceneObject::Create("Panel")->AddComponent<Halvo::Core::TriggerEnabledEvent>();
    int raised = 0;
    // The listener joins after the component is already on its object, so the initial enabling is
    // not counted; two off-and-on rounds give 2.
    component->enable().AddListener([&] { ++raised; });
    component->SetEnabled(false);
    component->SetEnabled(true);
    component->SetEnabled(false);
    component->SetEnabled(true);
    EXPECT_EQ(raised, 2);
}

TEST_F(OnePurposeComponentsTest, ParticlesTriggerPlaysWhileEnabled) {
    auto* object = Engine::SceneObject::Create("Sparks");
    auto* particles = object->AddComponent<Engine::Render::ParticleSystem>();
    // Without this the system could start by itself, and isPlaying would prove nothing about the
    // trigger.
    particles->main().playOnAwake = false;
    auto* trigger = object->AddComponent<Halvo::Core::AnimatorHelpers::ParticlesTrigger>();
    EXPECT_TRUE(particles->isPlaying());
    trigger->SetEnabled(false);
    EXPECT_FALSE(particles->isPlaying());
    // An object that has no particle system must still accept the trigger.
    EXPECT_NO_THROW(
        Engine::SceneObject::Create("Bare")->AddComponent<Halvo::Core::AnimatorHelpers::ParticlesTrigger>());
}

TEST_F(OnePurposeComponentsTest, RandomizersSetTheAnimatorOnceFromTheirRange) {
    auto* object = Engine::SceneObject::Create("Crowd");
    object->SetActive(false); // so the ranges are set before initialisation
    auto* animator = object->AddComponent<Engine::Animator>();
    // Controller() hands out a pointer to const, so the extra float parameter goes into a private
    // copy.
    auto controller = std::make_shared<Engine::AnimatorController>(*AdapterTesting::Controller());
    controller->parameters.push_back({"Offset", Engine::AnimatorControllerParameterType::Float});
    animator->SetController(controller);
    // Equal ends leave one possible result, which makes a random choice testable: 1.5 here and
    // 0.25 for the parameter below.
    object->AddComponent<Halvo::Game::AnimatorHelpers::RandomizeAnimatorSpeed>()->SetSpeed({1.5f, 1.5f});
    object->AddComponent<Halvo::Game::AnimatorHelpers::RandomizeFloatParameter>()->SetParameter("Offset",
                                                                                                {0.25f, 0.25f});
    object->SetActive(true);
    EXPECT_DOUBLE_EQ(animator->speed(), 1.5);
    EXPECT_FLOAT_EQ(animator->GetFloat("Offset"), 0.25f);

    // No range is set on this one, and its object is already active, so the speed comes from the
    // component's default range and only its bounds, 0.75 to 1.25, can be checked.
    auto* byDefault = AdapterTesting::AddAnimator("Walker");
    byDefault->sceneObject().AddComponent<Halvo::Game::AnimatorHelpers::RandomizeAnimatorSpeed>();
    EXPECT_GE(byDefault->speed(), 0.75);
    EXPECT_LE(byDefault->speed(), 1.25);
}

TEST_F(OnePurposeComponentsTest, AnimatorEventControllerSetsAndResetsTriggers) {
    auto* animator = AdapterTesting::AddAnimator("Doors");
    auto* controller = Engine::SceneObject::Create("Switch")->AddComponent<Utils::AnimatorEventController>();
    // The call must be harmless while no animator is set, and it is not remembered: the trigger is
    // still unset once an animator is known.
    controller->DoorsAnimator_SetTrigger("Attack"); // no animator yet
    EXPECT_FALSE(animator->GetBool("Attack"));
    controller->SetAnimator(animator);
    controller->DoorsAnimator_SetTrigger("Attack");
    EXPECT_TRUE(animator->GetBool("Attack"));
    // The reset takes the route of an animation event: the function name selects the method and
    // the string parameter carries the trigger's name. No frame runs in between, so the trigger is
    // cleared by this event and not consumed by a transition.
    Engine::AnimationEvent reset;
    reset.functionName = "DoorsAnimator_ResetTrigger";
    reset.stringParameter = "Attack";
    EXPECT_TRUE(controller->ReceiveAnimationEvent(reset));
    EXPECT_FALSE(animator->GetBool("Attack"));
}

} // namespace
