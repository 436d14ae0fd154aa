/*
 * Runs animators frame by frame and checks when transitions start, how long they blend and what
 * they do to triggers, along with direct jumps, speeds, update order and layers. A test attaches a
 * controller, changes parameters, ticks in frames of 0.25 s and then reads the state info. An
 * update that takes a transition leaves the old state current and makes the target the next state;
 * a later update makes the target current. That is why many checks need two ticks after a
 * parameter changes, and why the number of ticks matters as much as their order.
 */
#include "AnimatorTestSupport.h"

#include "platform/engine/Time.h"
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

using namespace Engine;
using AnimationTest::AddAnimator;
using AnimationTest::Frame;
using Halvo::Testing::TestWorld;

namespace {

// Idle (looping) -> Attack on the trigger "attack"; Attack -> Idle when its clip ends; Attack -> Combo on the
// trigger too, so one trigger must not carry the layer two steps.
std::string Combat(const std::string& attackTransition = R"("duration": 0)") {
    // The argument is pasted in as further members of the Idle -> Attack object, so it must be
    // valid JSON members without a comma at either end. No default state is given, and the
    // animator then starts in the first one listed, "Idle".
    return R"({
      "parameters": [{"name": "attack", "type": "trigger"}, {"name": "run", "type": "bool"}],
      "layers": [{
        "states": [
          {"name": "Idle", "loop": true},
          {"name": "Attack", "tag": "Attack", "length": 2},
          {"name": "Combo"},
          {"name": "Run", "loop": true}
        ],
        "transitions": [
          {"from": "Idle", "to": "Attack", "conditions": [{"parameter": "attack", "mode": "If"}], )" +
           attackTransition + R"(},
          {"from": "Attack", "to": "Combo", "conditions": [{"parameter": "attack", "mode": "If"}]},
          {"from": "Attack", "to": "Idle", "hasExitTime": true, "exitTime": 1},
          {"from": "Idle", "to": "Run", "hasExitTime": true, "exitTime": 0.5,
           "conditions": [{"parameter": "run", "mode": "If"}]}
        ]
      }]
    })";
}

// The animator stays null until a test assigns it, because the tests need different controllers;
// InState must not be called before that.
class AnimatorTransitionTest : public ::testing::Test {
protected:
    void Tick(int frames = 1) { world.Tick(Frame, frames); }
    // Looks at the first layer's current state, which during a blend is still the one being left.
    bool InState(const char* name) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(name); }

    TestWorld world;
    Animator* animator = nullptr;
};

// Follows one trigger through the whole cycle: pending, taken, blending, arrived.
TEST_F(AnimatorTransitionTest, TriggerBlendsForOneUpdateThenTheTargetIsCurrent) {
    animator = AddAnimator(Combat());
    Tick();
    EXPECT_TRUE(InState("Idle"));
    EXPECT_FALSE(animator->IsInTransition(0));
    // Outside a blend there is no next state, and the query returns a default info.
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0), AnimatorStateInfo{});

    animator->SetTrigger("attack");
    EXPECT_TRUE(animator->GetBool("attack"));
    Tick();
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(InState("Idle"));
    AnimatorStateInfo next = animator->GetNextAnimatorStateInfo(0);
    EXPECT_TRUE(next.IsName("Attack"));
    EXPECT_TRUE(next.IsTag("Attack"));
    EXPECT_DOUBLE_EQ(next.length, 2.0);
    EXPECT_DOUBLE_EQ(next.normalizedTime, 0.0);
    // The trigger is cleared when the transition starts, not when the blend ends.
    EXPECT_FALSE(animator->GetBool("attack")) << "the transition consumed the trigger";

    Tick();
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(InState("Attack"));
    // The target's clock runs from the update after the blend began: one frame of 0.25 s in a 2 s
    // clip gives 0.125.
    EXPECT_DOUBLE_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, Frame / 2.0);
    // Four frames into "Attack" its normalized time is 0.5, short of the exit time 1, so the way
    // back to "Idle" cannot hide a wrong step to "Combo".
    Tick(3);
    EXPECT_TRUE(InState("Attack")) << "the trigger was consumed once, so Attack -> Combo did not follow";
}

// Pairs the members for the Idle -> Attack transition with the number of updates after which the
// blend must still be running.
struct DurationCase {
    const char* transition;
    int updatesInTransition;
};

// The count is the duration divided by the frame, rounded up, and at least 1. For 0.6 s that is
// 2.4 frames and so 3 updates; a duration of 0 still gives 1.
TEST_F(AnimatorTransitionTest, BlendLastsItsDurationAndAtLeastOneUpdate) {
    const DurationCase cases[] = {
        {R"("duration": 0)", 1},
        {R"("duration": 0.25)", 1},
        {R"("duration": 0.5)", 2},
        {R"("duration": 0.6)", 3},
        {R"("duration": 0.5, "fixedDuration": false)", 2}, // half of Idle's 1 s pass
    };
    for (const auto& c : cases) {
        TestWorld fresh;
        animator = AddAnimator(Combat(c.transition));
        Tick();
        animator->SetTrigger("attack");
        int updates = 0;
        // The first Tick takes the trigger, and each pass then counts an update that ended inside
        // the blend. The limit of 10 keeps a blend that never ends from hanging the test.
        for (Tick(); animator->IsInTransition(0) && updates < 10; Tick()) {
            EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Attack"));
            ++updates;
        }
        EXPECT_EQ(updates, c.updatesInTransition) << c.transition;
        EXPECT_TRUE(InState("Attack")) << c.transition;
    }
}

// With a blend of 0.5 s, the first update starts it, the second is halfway, and the third ends it.
// That third update goes on to look for transitions out of "Attack", so the pending trigger starts
// the next blend at once.
TEST_F(AnimatorTransitionTest, TriggerSetDuringABlendWaitsForTheNextTransition) {
    animator = AddAnimator(Combat(R"("duration": 0.5)"));
    animator->SetTrigger("attack");
    Tick();
    ASSERT_TRUE(animator->IsInTransition(0));
    animator->SetTrigger("attack");
    Tick();
    EXPECT_TRUE(animator->GetBool("attack")) << "no transition is taken during a blend";
    Tick();
    ASSERT_TRUE(InState("Attack"));
    EXPECT_TRUE(animator->IsInTransition(0)) << "Attack -> Combo took the pending trigger";
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Combo"));
    EXPECT_FALSE(animator->GetBool("attack"));
}

// Two updates would be enough to reach "Attack" had the trigger survived, so still being in "Idle"
// means it was really dropped.
TEST_F(AnimatorTransitionTest, ResetTriggerCancelsAPendingTrigger) {
    animator = AddAnimator(Combat());
    animator->SetTrigger("attack");
    animator->ResetTrigger("attack");
    Tick(2);
    EXPECT_TRUE(InState("Idle"));
}

// Play puts "Attack" on at once without setting the trigger, which leaves the exit time as the one
// way out. After seven frames the normalized time is 0.875; the eighth brings it to exactly 1.
TEST_F(AnimatorTransitionTest, ExitTimeEndsAStateWhenItsClipEnds) {
    animator = AddAnimator(Combat());
    ASSERT_TRUE(animator->Play("Attack"));
    Tick(7); // 1.75 s of a 2 s clip
    EXPECT_FALSE(animator->IsInTransition(0));
    Tick();
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Idle"));
}

// An exit time is a moment to be crossed, not a lower limit. At 0.75 the crossing at 0.5 has
// passed with "run" still false, and the transition waits until the loop crosses the same point
// again at 1.5.
TEST_F(AnimatorTransitionTest, ExitTimeBelowOneOnALoopWaitsForTheNextPass) {
    animator = AddAnimator(Combat());
    Tick(3); // Idle at 0.75, past the exit time 0.5 of Idle -> Run
    animator->SetBool("run", true);
    Tick(2); // 1.0, 1.25
    EXPECT_FALSE(animator->IsInTransition(0));
    Tick(); // 1.5: the second pass crosses the exit time
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Run"));
}

// AnyState -> Hit on "hit", built in code.
std::shared_ptr<const AnimatorController> HitController(bool canTransitionToSelf) {
    // Filling the structs directly bypasses the JSON loader, so fields not set here keep the
    // defaults of the structs themselves.
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters.push_back({"hit", AnimatorControllerParameterType::Trigger, 0.0f, 0, false});
    auto& layer = controller->layers.emplace_back();
    for (const char* name : {"Idle", "Run", "Hit"}) {
        // A new reference is taken on every pass because adding a state can move the earlier ones;
        // the layer reference holds since no further layer is added.
        auto& state = layer.states.emplace_back();
        state.name = name;
        // "Hit" is the one state that does not loop.
        state.loop = state.name != "Hit";
    }
    AnimatorStateTransition any;
    any.from = AnimatorController::AnyState;
    any.to = "Hit";
    any.conditions.push_back({AnimatorConditionMode::If, "hit", 0.0f});
    any.canTransitionToSelf = canTransitionToSelf;
    layer.transitions.push_back(any);
    // The pointer converts to one to const, so the tests cannot change the controller once it is
    // built.
    return controller;
}

// The second pass begins with "Hit" current from the first, so Play has to put the animator in
// "Run" before the trigger is set.
TEST_F(AnimatorTransitionTest, AnyStateTransitionLeavesWhateverState) {
    animator = SceneObject::Create("enemy")->AddComponent<Animator>();
    animator->SetController(HitController(false));
    for (const char* from : {"Idle", "Run"}) {
        animator->Play(from);
        animator->SetTrigger("hit");
        Tick();
        EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Hit")) << from;
        Tick();
        EXPECT_TRUE(InState("Hit")) << from;
    }
}

// The trigger is set while "Hit" is already current. If the self transition is not allowed,
// nothing takes the trigger and it stays pending.
TEST_F(AnimatorTransitionTest, AnyStateRestartsTheCurrentStateOnlyWhenAllowed) {
    for (bool allowed : {false, true}) {
        TestWorld fresh;
        animator = SceneObject::Create("enemy")->AddComponent<Animator>();
        animator->SetController(HitController(allowed));
        animator->Play("Hit");
        Tick(2);
        animator->SetTrigger("hit");
        Tick();
        EXPECT_EQ(animator->IsInTransition(0), allowed);
        EXPECT_EQ(animator->GetBool("hit"), !allowed) << "an unused trigger stays pending";
        if (allowed) {
            EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Hit"));
            Tick();
            // A restarted "Hit" has played one frame since the blend began and stands at 0.25;
            // without the restart it would be at 1.0 after four frames.
            EXPECT_DOUBLE_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, Frame);
        }
    }
}

// All conditions of a transition must hold together. The conditions stay true while the numbers
// do, so without "canTransitionToSelf" set to false the reached state could be entered again on
// later updates.
TEST_F(AnimatorTransitionTest, NumberConditionsCompareWithTheThreshold) {
    animator = AddAnimator(R"({
      "parameters": [{"name": "stateId", "type": "int"}, {"name": "blend", "type": "float"}],
      "layers": [{"states": [{"name": "Idle"}, {"name": "Attack"}, {"name": "Fall"}, {"name": "Jump"}],
        "transitions": [
          {"from": "AnyState", "to": "Attack", "canTransitionToSelf": false,
           "conditions": [{"parameter": "stateId", "mode": "Equals", "threshold": 20}]},
          {"from": "AnyState", "to": "Fall", "canTransitionToSelf": false,
           "conditions": [{"parameter": "stateId", "mode": "Greater", "threshold": 100},
                          {"parameter": "blend", "mode": "Less", "threshold": 0.5}]},
          {"from": "AnyState", "to": "Jump", "canTransitionToSelf": false,
           "conditions": [{"parameter": "stateId", "mode": "NotEqual", "threshold": 0},
                          {"parameter": "blend", "mode": "Greater", "threshold": 0.5}]}
        ]}]
    })");
    struct Case {
        int stateId;
        float blend;
        const char* expected;
    };
    // With 150 the id passes both "Greater" than 100 and "NotEqual" to 0, and blend decides: 0.25
    // gives "Fall", 0.75 gives "Jump". With 5 and a blend of 0 no transition has all its
    // conditions met, so "Idle" stays.
    const Case cases[] = {
        {0, 0, "Idle"}, {20, 0, "Attack"}, {150, 0.25f, "Fall"}, {150, 0.75f, "Jump"}, {5, 0, "Idle"}};
    for (const auto& c : cases) {
        // The rows share one animator, so each starts by going back to "Idle"; otherwise the last
        // row would find the state of the row before it.
        animator->Play("Idle");
        animator->SetInteger("stateId", c.stateId);
        animator->SetFloat("blend", c.blend);
        Tick(2);
        EXPECT_TRUE(InState(c.expected)) << c.stateId << " " << c.blend << " should play " << c.expected;
    }
}

// The blend lasts 1 s, so it is far from over when Play is called. No frame runs after that, which
// shows that the jumps take effect inside the call.
TEST_F(AnimatorTransitionTest, PlayJumpsAtOnceByNamePathOrHash) {
    animator = AddAnimator(Combat(R"("duration": 1)"));
    animator->SetTrigger("attack");
    Tick();
    ASSERT_TRUE(animator->IsInTransition(0));

    EXPECT_TRUE(animator->Play("Run"));
    EXPECT_TRUE(InState("Run"));
    EXPECT_FALSE(animator->IsInTransition(0)) << "Play cuts the blend";
    // The arguments after the path are the layer and the normalized time to start from, here the
    // middle of the clip.
    EXPECT_TRUE(animator->Play("Base Layer.Combo", 0, 0.5));
    EXPECT_TRUE(InState("Combo"));
    EXPECT_DOUBLE_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5);
    EXPECT_TRUE(animator->Play(Animator::StringToHash("Idle")));
    EXPECT_TRUE(InState("Idle"));
    EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("Base Layer.Attack")));
    EXPECT_FALSE(animator->HasState(0, Animator::StringToHash("Fly")));

    Runtime::LogCapture log;
    // An unknown state is a soft failure: false, a warning and the current state kept. A layer
    // that does not exist throws instead.
    EXPECT_FALSE(animator->Play("Fly"));
    EXPECT_TRUE(InState("Idle"));
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Warning, "no state 'Fly'"));
    EXPECT_THROW(animator->Play("Idle", 3), std::out_of_range);
}

// Normalized time per frame is 0.25 times the animator's speed times the state's speed, divided by
// the length 0.5. With an attack speed of 1.5 the state's speed is 3 and the time 0.25 * 3 / 0.5 =
// 1.5, which also shows that it is not cut off at 1.
TEST_F(AnimatorTransitionTest, SpeedsScaleTheNormalizedTime) {
    struct Case {
        double animatorSpeed;
        float attackSpeed;
        double expectedSpeed;
        double expectedTime;
    };
    // Attack: 0.5 s clip at speed 2 times "AttackSpeed"; one frame of 0.25 s.
    const Case cases[] = {{1, 1, 2, 1.0}, {0.5, 1, 2, 0.5}, {1, 1.5f, 3, 1.5}, {1, 0, 0, 0}, {0, 1, 2, 0}};
    for (const auto& c : cases) {
        TestWorld fresh;
        animator = AddAnimator(R"({
          "parameters": [{"name": "AttackSpeed", "type": "float", "default": 1}],
          "layers": [{"states": [{"name": "Attack", "length": 0.5, "speed": 2, "speedParameter": "AttackSpeed"}]}]
        })");
        animator->SetSpeed(c.animatorSpeed);
        animator->SetFloat("AttackSpeed", c.attackSpeed);
        Tick();
        auto info = animator->GetCurrentAnimatorStateInfo(0);
        // The reported speed is the state's own, 2 times the parameter, and leaves out the
        // animator's: at an animator speed of 0.5 it is still 2 while the time is halved.
        EXPECT_DOUBLE_EQ(info.speed, c.expectedSpeed) << c.animatorSpeed << " x " << c.attackSpeed;
        EXPECT_DOUBLE_EQ(info.normalizedTime, c.expectedTime) << c.animatorSpeed << " x " << c.attackSpeed;
        // A speed of 0 is accepted and freezes the animator, but a negative one is refused.
        EXPECT_THROW(animator->SetSpeed(-1), std::invalid_argument);
    }
}

// Two animators play the same clip in the same frames, so their update mode is the one thing that
// can make their times differ. A time scale of 0 stops scaled time but not unscaled time.
TEST_F(AnimatorTransitionTest, UnscaledAnimatorsPlayWhileTheGameIsPaused) {
    const char* clip = R"({"layers": [{"states": [{"name": "Show", "loop": true}]}]})";
    Animator* game = AddAnimator(clip, "hero");
    Animator* ui = AddAnimator(clip, "window");
    ui->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    Time::SetTimeScale(0.0);
    Tick(2);
    EXPECT_DOUBLE_EQ(game->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0);
    EXPECT_DOUBLE_EQ(ui->GetCurrentAnimatorStateInfo(0).normalizedTime, 2 * Frame);
}

// Sets the trigger in its Update and looks at the animator in LateUpdate of the same frame.
struct AttackInput : Component {
    void Update() override {
        if (press)
            animator->SetTrigger("attack");
        // Cleared every frame, so one press sets the trigger once.
        press = false;
    }
    void LateUpdate() override { blendingInLateUpdate = animator->IsInTransition(0); }
    Animator* animator = nullptr;
    bool press = false;
    bool blendingInLateUpdate = false;
};

// The order within a frame is Update of the components, then the animators, then LateUpdate. If
// the animators ran first, the trigger would wait a frame and LateUpdate would see no blend.
TEST_F(AnimatorTransitionTest, AnimatorsUpdateAfterComponentsAndBeforeLateUpdate) {
    animator = AddAnimator(Combat());
    auto* input = animator->sceneObject().AddComponent<AttackInput>();
    // Must be set before the first tick, since LateUpdate uses the pointer without a check.
    input->animator = animator;
    Tick();
    input->press = true;
    Tick();
    EXPECT_TRUE(input->blendingInLateUpdate) << "the trigger set in Update was taken in the same frame";
}

// Frames that pass while the animator is disabled are lost, not made up later: after one frame on,
// two off and one on, the time is 0.5 and not 1.0.
TEST_F(AnimatorTransitionTest, DisabledAnimatorHoldsItsState) {
    animator = AddAnimator(Combat());
    Tick();
    animator->SetEnabled(false);
    Tick(2);
    EXPECT_DOUBLE_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, Frame);
    animator->SetEnabled(true);
    Tick();
    EXPECT_DOUBLE_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2 * Frame);
}

// The layers share the parameters, but each has its own states and current state. Just the second
// layer has a transition on "blink", so the first stays in "Idle".
TEST_F(AnimatorTransitionTest, LayersPlayIndependently) {
    animator = AddAnimator(R"({
      "parameters": [{"name": "blink", "type": "trigger"}],
      "layers": [{"states": [{"name": "Idle", "loop": true}]},
                 {"name": "Face", "states": [{"name": "Open"}, {"name": "Shut"}],
                  "transitions": [{"from": "Open", "to": "Shut", "conditions": [{"parameter": "blink", "mode": "If"}]}]}]
    })");
    animator->SetTrigger("blink");
    Tick(2);
    EXPECT_EQ(animator->layerCount(), 2);
    EXPECT_TRUE(InState("Idle"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Face.Shut"));
    // A full path starts with the layer's own name, so the same state name under another layer's
    // prefix does not match.
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(1).IsName("Base Layer.Shut"));
}

} // namespace
