/*
 * Exercises an animator's parameters: their defaults, access by name or by hash, the listing,
 * misuse and the return to defaults. Each test in the fixture starts with a fresh animator built
 * from the same controller text, and the values live in that animator. Most tests do not tick the
 * world, so what they set stays put and no transition can use up a trigger. The animator without a
 * controller is tested outside the fixture, which would attach one.
 */
#include "AnimatorTestSupport.h"

#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

using namespace Engine;
using AnimationTest::AddAnimator;
using Halvo::Testing::TestWorld;
using Runtime::LogCapture;
using Runtime::LogLevel;

namespace {

// The bool "Visible" starts true and is the condition for leaving "Hidden", so the animator moves
// to the state "Visible" by itself once frames run. Parameter and state share that name without
// clashing.
const char* const Parameters = R"({
  "parameters": [
    {"name": "jumpSideBlend", "type": "float", "default": 0.5},
    {"name": "stateId", "type": "int", "default": 1},
    {"name": "Visible", "type": "bool", "default": true},
    {"name": "startState", "type": "trigger"}
  ],
  "layers": [{"defaultState": "Hidden", "states": [{"name": "Visible"}, {"name": "Hidden"}],
    "transitions": [{"from": "Hidden", "to": "Visible", "conditions": [{"parameter": "Visible", "mode": "If"}]}]}]
})";

// The world is declared before the animator because the initializer of the second creates a scene
// object; swapping the two would create it with no world in place.
class AnimatorParameterTest : public ::testing::Test {
protected:
    TestWorld world;
    Animator* animator = AddAnimator(Parameters);
};

// Values are set by hash and mostly read back by name, which shows that both reach the same slot.
TEST_F(AnimatorParameterTest, StartAtTheirDefaultsAndAnswerByNameOrHash) {
    EXPECT_FLOAT_EQ(animator->GetFloat("jumpSideBlend"), 0.5f);
    EXPECT_EQ(animator->GetInteger("stateId"), 1);
    EXPECT_TRUE(animator->GetBool("Visible"));
    EXPECT_FALSE(animator->GetBool("startState"));

    int stateId = Animator::StringToHash("stateId");
    animator->SetInteger(stateId, 20);
    EXPECT_EQ(animator->GetInteger("stateId"), 20);
    animator->SetFloat(Animator::StringToHash("jumpSideBlend"), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("jumpSideBlend"), 1.0f);
    animator->SetBool(Animator::StringToHash("Visible"), false);
    EXPECT_FALSE(animator->GetBool(Animator::StringToHash("Visible")));
    // No transition uses "startState", and no frame runs here, so the trigger stays pending until
    // it is reset.
    animator->SetTrigger(Animator::StringToHash("startState"));
    EXPECT_TRUE(animator->GetBool("startState")) << "a trigger reads as a bool while pending";
    animator->ResetTrigger(Animator::StringToHash("startState"));
    EXPECT_FALSE(animator->GetBool("startState"));
}

TEST_F(AnimatorParameterTest, ListsTheParametersWithTheIdsToSetThemBy) {
    ASSERT_EQ(animator->parameterCount(), 4);
    // As game code resolves its ids at start: walk the list, keep the hash of the ones it knows.
    int startState = -1;
    for (const auto& parameter : animator->parameters())
        if (parameter.name == "startState")
            startState = parameter.nameHash();
    // -1 stands for an id that was not found, so a listing without the name stops the test before
    // the id is used.
    ASSERT_NE(startState, -1);
    // The list keeps the controller's order, which puts the trigger, declared fourth, at index 3.
    EXPECT_EQ(animator->parameters()[3].type, AnimatorControllerParameterType::Trigger);
    animator->SetTrigger(startState);
    EXPECT_TRUE(animator->GetBool("startState"));
}

// Repeats three different mistakes three times: nine bad calls, three warnings. A setter that kept
// warning would flood the log from code that runs each frame.
TEST_F(AnimatorParameterTest, UnknownOrMistypedParametersAreIgnoredWithOneWarningEach) {
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        animator->SetTrigger(-1); // an id that was never found
        animator->SetFloat("stateId", 2.0f);
        animator->SetBool("Missing", true);
    }
    // The float setter left the int alone: it still has its default 1, not 2.
    EXPECT_EQ(animator->GetInteger("stateId"), 1);
    // Reading an unknown bool gives false. The read comes before the count, so it is also shown to
    // add no warning for a name already reported.
    EXPECT_FALSE(animator->GetBool("Missing"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no parameter #-1"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "parameter 'stateId' is of type int, not float"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no parameter 'Missing'"));
}

// Changes a state, a value and a trigger first, so that each of them has something to restore.
TEST_F(AnimatorParameterTest, RebindRestoresDefaultsAndTheDefaultState) {
    // The first frame starts the blend out of "Hidden" and the second completes it.
    world.Tick(0.25, 2);
    ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Visible"));
    animator->SetInteger("stateId", 9);
    animator->SetTrigger("startState");
    animator->Rebind();
    EXPECT_EQ(animator->GetInteger("stateId"), 1);
    EXPECT_FALSE(animator->GetBool("startState"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Hidden"));
    EXPECT_DOUBLE_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0);
}

// Without a controller the queries give empty answers instead of failing: a default state info,
// false or 0. The frame and all the calls after it share a single warning, which names the object.
TEST(AnimatorWithoutControllerTest, AnswersEmptyAndWarnsOnce) {
    TestWorld world;
    LogCapture log;
    auto* animator = SceneObject::Create("window")->AddComponent<Animator>();
    world.Tick();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0), AnimatorStateInfo{});
    EXPECT_FALSE(animator->Play("Visible"));
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(animator->parameterCount(), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'window' has no controller"));
}

} // namespace
