/*
 * Runs animator states that carry timed events and checks which handlers are called, in what order
 * and how often. A tick advances the animator, which passes the events it crosses to the receivers
 * on its own scene object, and these append to a list of calls. Four ticks of Frame make one pass
 * of a state here, so a tick covers a quarter of it. The last test needs no animator and hands
 * events to the receiver directly.
 */
#include "AnimatorTestSupport.h"

#include "platform/animation/AnimationEventReceiver.h"
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;
using AnimationTest::AddAnimator;
using AnimationTest::Frame;
using Halvo::Testing::TestWorld;
using Runtime::LogCapture;
using Runtime::LogLevel;

namespace {

// Records what it receives, through each form of registration.
class Receiver : public Component, public AnimationEventReceiver {
public:
    // The handler's parameter selects what it is given: the event's string, int or float, the
    // whole event, or nothing. The registered name is what an event refers to, and it need not
    // match the method, as start_attack shows.
    Receiver() {
        RegisterAnimationEvent("start_attack", &Receiver::StartAttack);
        RegisterAnimationEvent("Named", &Receiver::Named);
        RegisterAnimationEvent("Counted", &Receiver::Counted);
        RegisterAnimationEvent("Scaled", &Receiver::Scaled);
        RegisterAnimationEvent("Whole", &Receiver::Whole);
        RegisterAnimationEvent("Lambda", [this] { calls.push_back("Lambda"); });
    }
    void StartAttack() { calls.push_back("start_attack"); }
    void Named(const std::string& text) { calls.push_back("Named:" + text); }
    void Counted(int value) { calls.push_back("Counted:" + std::to_string(value)); }
    void Scaled(float value) { calls.push_back("Scaled:" + std::to_string(value)); }
    void Whole(const AnimationEvent& event) {
        calls.push_back("Whole:" + event.stringParameter + "@" +
                        std::to_string(event.animatorStateInfo.normalizedTime));
    }
    std::vector<std::string> calls;
};

class AnimationEventTest : public ::testing::Test {
protected:
    // Puts the receiver on the animator's own object, where its events are delivered. Calling it
    // twice adds a second receiver beside the first.
    Receiver& AddReceiver(Animator& animator) { return *animator.sceneObject().AddComponent<Receiver>(); }
    TestWorld world;
};

TEST_F(AnimationEventTest, FiresOncePerCrossingWithItsArguments) {
    auto* animator = AddAnimator(R"({"layers": [{"states": [{"name": "Attack", "events": [
        {"time": 0.0, "function": "start_attack"},
        {"time": 0.5, "function": "Named", "string": "sword"},
        {"time": 0.5, "function": "Counted", "int": 3},
        {"time": 0.6, "function": "Scaled", "float": 1.5},
        {"time": 1.0, "function": "Whole", "string": "end"}]}]}]})");
    auto& receiver = AddReceiver(*animator);

    world.Tick(Frame);
    EXPECT_EQ(receiver.calls, std::vector<std::string>{"start_attack"}) << "an event at 0 fires as the state starts";
    // This tick ends exactly at 0.5, and an event on that boundary fires now, not in the next
    // tick. Two events at the same time fire in the order they are listed.
    world.Tick(Frame);
    EXPECT_EQ(receiver.calls, (std::vector<std::string>{"start_attack", "Named:sword", "Counted:3"}));
    world.Tick(Frame, 6); // to 2.0: a state that does not loop fires each event once
    EXPECT_EQ(receiver.calls, (std::vector<std::string>{"start_attack", "Named:sword", "Counted:3", "Scaled:1.500000",
                                                        "Whole:end@1.000000"}));
}

TEST_F(AnimationEventTest, LoopingStateFiresAgainOnEveryPassInTimeOrder) {
    auto* animator = AddAnimator(R"({"layers": [{"states": [{"name": "Run", "loop": true, "events": [
        {"time": 0.0, "function": "Named", "string": "start"},
        {"time": 0.9, "function": "Named", "string": "step"}]}]}]})");
    auto& receiver = AddReceiver(*animator);
    world.Tick(Frame, 4); // to 1.0: the wrap fires the pass's last event, then the next pass's first
    EXPECT_EQ(receiver.calls, (std::vector<std::string>{"Named:start", "Named:step", "Named:start"}));

    receiver.calls.clear();
    // Goes from 1.0 to 3.0. The event at 1.0 has already fired, so the update owes those at 1.9,
    // 2.0, 2.9 and 3.0.
    animator->Update(2.0); // two passes in one update miss nothing
    EXPECT_EQ(receiver.calls, (std::vector<std::string>{"Named:step", "Named:start", "Named:step", "Named:start"}));
}

TEST_F(AnimationEventTest, BothStatesOfABlendFireTheirEvents) {
    auto* animator = AddAnimator(R"({
      "parameters": [{"name": "attack", "type": "trigger"}],
      "layers": [{"states": [
          {"name": "Idle", "loop": true, "events": [{"time": 0.5, "function": "Named", "string": "idle"}]},
          {"name": "Attack", "events": [{"time": 0.25, "function": "Named", "string": "attack"}]}],
        "transitions": [{"from": "Idle", "to": "Attack", "duration": 1,
                         "conditions": [{"parameter": "attack", "mode": "If"}]}]}]})");
    auto& receiver = AddReceiver(*animator);
    animator->SetTrigger("attack");
    // Three ticks of 0.25 stop short of the blend's duration of 1, so both states are still active
    // when the calls are compared.
    world.Tick(Frame, 3);
    ASSERT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(receiver.calls, (std::vector<std::string>{"Named:idle", "Named:attack"}));
}

TEST_F(AnimationEventTest, EveryReceiverOfTheObjectGetsItAndOneThatThrowsIsLogged) {
    auto* animator = AddAnimator(R"({"layers": [{"states": [{"name": "Hit", "events": [
        {"time": 0.1, "function": "Lambda"}]}]}]})");
    auto& first = AddReceiver(*animator);
    // Registering a name again replaces the handler, here on the first receiver only. The second
    // keeps the one from its constructor and must still be called despite the exception.
    first.RegisterAnimationEvent("Lambda", [] { throw std::runtime_error("broken handler"); });
    auto& second = AddReceiver(*animator);
    // Created before the tick so that it catches what the update logs.
    LogCapture log;
    world.Tick(Frame);
    EXPECT_EQ(second.calls, std::vector<std::string>{"Lambda"});
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "broken handler"));
}

TEST_F(AnimationEventTest, EventWithoutReceiverWarnsOnce) {
    auto* animator = AddAnimator(R"({"layers": [{"states": [{"name": "Run", "loop": true, "events": [
        {"time": 0.5, "function": "step_fx"}]}]}]})");
    auto& receiver = AddReceiver(*animator);
    receiver.UnregisterAnimationEvent("Lambda");
    LogCapture log;
    // The event is crossed three times, at 0.5, 1.5 and 2.5, but the warning appears once.
    world.Tick(Frame, 12); // three passes
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "AnimationEvent 'step_fx' has no receiver"));

    // Having warned about a name does not silence it: a handler added later receives the next
    // crossing, at 3.5.
    receiver.RegisterAnimationEvent("step_fx", [&] { receiver.calls.push_back("step"); });
    world.Tick(Frame, 4);
    EXPECT_EQ(receiver.calls, std::vector<std::string>{"step"});
}

TEST_F(AnimationEventTest, PlayingAnotherStateFromAnEventStopsTheUpdateThere) {
    auto* animator = AddAnimator(R"({"layers": [{"states": [
        {"name": "Spawn", "events": [{"time": 0.1, "function": "Lambda"}, {"time": 0.2, "function": "Named"}]},
        {"name": "Idle", "loop": true}]}]})");
    auto& receiver = AddReceiver(*animator);
    // Changes state from inside event delivery. The tick spans both 0.1 and 0.2, so without the
    // stop the second event would add "Named:" to the calls.
    receiver.RegisterAnimationEvent("Lambda", [&] { animator->Play("Idle"); });
    world.Tick(Frame);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // The rest of the tick is not carried over into the new state, which starts at exactly 0.
    EXPECT_DOUBLE_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0);
    EXPECT_TRUE(receiver.calls.empty()) << "Spawn's later event belongs to a state already left";
}

TEST_F(AnimationEventTest, AScopedHandlerGoesWithItsSubscriptionUnlessALaterOneReplacedIt) {
    auto& receiver = *Engine::SceneObject::Create("hero")->AddComponent<Receiver>();
    AnimationEvent hit;
    hit.functionName = "hit";
    {
        // The handler lives as long as this subscription, so closing the block withdraws it.
        Runtime::ScopedSubscription subscription =
            receiver.RegisterAnimationEventScoped("hit", [&] { receiver.calls.push_back("hit"); });
        // Returns true because a handler for the name was found.
        EXPECT_TRUE(receiver.ReceiveAnimationEvent(hit));
    }
    EXPECT_FALSE(receiver.HandlesAnimationEvent("hit"));

    Runtime::ScopedSubscription replaced =
        receiver.RegisterAnimationEventScoped("hit", [&] { receiver.calls.push_back("old"); });
    receiver.RegisterAnimationEvent("hit", [&] { receiver.calls.push_back("new"); });
    // Resetting the old subscription must remove only its own handler. The name now belongs to the
    // newer one, which has to survive.
    replaced.Reset();
    EXPECT_TRUE(receiver.ReceiveAnimationEvent(hit));
    EXPECT_EQ(receiver.calls, (std::vector<std::string>{"hit", "new"}));

    Runtime::ScopedSubscription outlived = receiver.RegisterAnimationEventScoped("hit", [] {});
    // Leaves the receiver reference dangling, so nothing after this line may use it. The
    // subscription has to notice on its own that its target is gone.
    Object::DestroyImmediate(&receiver.sceneObject());
    outlived.Reset(); // the receiver went first: nothing to withdraw
}

} // namespace
