/*
 * Moves physics bodies into skip triggers and checks what follows. The first test sets its own
 * action on a trigger to examine the layer condition and the removal of a listener. The other two
 * go through the manager: recorded progress is filled in first, then SetGameProgressModel is
 * called, and only then does a body enter, because the outcome depends on whether that call found
 * a step to arm.
 */
#include "tests/game/tutorial/TutorialTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Game::Tutorial::Testing {
namespace {

using T = TutorialStepType;
using Lines = std::vector<std::string>;

class TutorialTriggerTest : public TutorialFixture {};

// The trigger ANDs Layer with the layer's number itself, not with a one-bit mask of it. Kept as authored scenes
// expect it: with the default 16 every layer numbered 16 to 31 fires, and none below.
TEST_F(TutorialTriggerTest, TheLayerNumberItselfIsAndedWithLayerSoTheDefaultLetsLayers16To31Through) {
    struct Case {
        int triggerLayer;
        int bodyLayer;
        bool fires;
    };
    // For example, 8 & 9 is 8, so the trigger fires, while 8 & 16 is 0 and it does not; 16 & 15 is
    // 0 as well.
    const Case cases[] = {
        {16, 0, false}, {16, 8, false}, {16, 15, false}, {16, 16, true}, {16, 17, true},
        {16, 24, true}, {16, 31, true}, {8, 9, true},    {8, 16, false}, {1, 3, true},
    };
    Build({.skipTriggers = {T::Step_jump}});
    TutorialTrigger& trigger =
        *roots.back()->transform().Find("Trigger0")->sceneObject().GetComponent<TutorialTrigger>();
    EXPECT_EQ(trigger.Layer, 16);
    int fired = 0;
    // Kept in a variable because RemoveAction below is given the same action that SetAction
    // received.
    const TutorialTrigger::Action count = [&fired] { ++fired; };
    trigger.SetAction(count);
    for (const Case& c : cases) {
        SCOPED_TRACE("Layer " + std::to_string(c.triggerLayer) + ", body on layer " + std::to_string(c.bodyLayer));
        trigger.Layer = c.triggerLayer;
        fired = 0;
        EnterTrigger(0, c.bodyLayer);
        EXPECT_EQ(fired, c.fires ? 1 : 0);
    }
    trigger.Layer = 16;
    fired = 0;
    trigger.RemoveAction(count);
    EnterTrigger(0, 16);
    EXPECT_EQ(fired, 0) << "a removed listener is not called";
}

TEST_F(TutorialTriggerTest, EnteringASkipTriggerSkipsItsStepOnceSomethingWasArmed) {
    Build({.model = {T::Step_jump, T::Step_attack},
           .steps = {{T::Step_jump}, {T::Step_attack}},
           .skipTriggers = {T::Step_jump, T::Step_use_bomb_2}});
    // With the attack step already recorded, the jump step is the one left to arm. Trigger 1 names
    // a step that is not among those placed.
    progress.TutorialStepsCompleted = {T::Step_attack};
    TutorialManager& manager = *roots.back()->GetComponent<TutorialManager>();
    manager.SetGameProgressModel(&progress);

    EnterTrigger(1, 16);
    EXPECT_TRUE(Calls().empty()) << "a trigger for a step the scene lacks does nothing";
    EnterTrigger(0, 16);
    EXPECT_EQ(Calls(), (Lines{"view forced Step_jump", "view ended Step_jump", "event Step_jump"}));
    EXPECT_EQ(progress.TutorialStepsCompleted, (Types{T::Step_attack, T::Step_jump}));
}

TEST_F(TutorialTriggerTest, SkipTriggersStayUnboundWhenNothingIsArmed) {
    Build(
        {.model = {T::Step_jump}, .steps = {{.type = T::Step_jump, .enabled = true}}, .skipTriggers = {T::Step_jump}});
    // The only step in the model is already recorded, so nothing is armed. The step stays enabled
    // as it was placed, with its four checkers off.
    progress.TutorialStepsCompleted = {T::Step_jump};
    roots.back()->GetComponent<TutorialManager>()->SetGameProgressModel(&progress);
    EnterTrigger(0, 16);
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(State(T::Step_jump), "step - - - -");
}

} // namespace
} // namespace Game::Tutorial::Testing
