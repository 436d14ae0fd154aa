/*
 * Checks the promises that wait on animator states and on a timeline player. Each animator wait is
 * handed to a HalvoAsyncAnimatorProxy on the animator's own object, which tests the waits once per
 * frame and is disabled when none are left, so the cases alternate between Play and Tick and then
 * look at both the promise and the proxy. The timeline cases follow the player's stopped event
 * instead, and count its listeners to see that the wait lets go.
 */
#include "core/adapters/AnimatorExtension.h"

#include "core/adapters/HalvoAsyncAnimatorProxy.h"
#include "core/adapters/PlayableDirectorExtension.h"
#include "tests/core/adapters/AnimatorTestSupport.h"

#include "platform/animation/TimelinePlayer.h"
#include "platform/runtime/Log.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Halvo::Core::Asyncs;
using AdapterTesting::Frame;

namespace {

// No proxy is added here: starting a wait is what puts one on the animator's object, so Proxy() is
// meant to be used after the first wait.
class AnimatorExtensionTest : public ::testing::Test {
protected:
    static bool IsDone(const Promise<>& promise) { return promise.GetAwaiter()->IsCompleted(); }
    HalvoAsyncAnimatorProxy* Proxy() const { return animator->GetComponent<HalvoAsyncAnimatorProxy>(); }
    void Tick(int frames = 1) { world.Tick(Frame, frames); }

    Halvo::Testing::TestWorld world;
    Runtime::LogCapture log;
    Engine::Animator* animator = AdapterTesting::AddAnimator();
};

TEST_F(AnimatorExtensionTest, WaitStateCompletesAtTheFirstLateUpdateInTheState) {
    auto already = AnimatorExtension::WaitStateAsync(*animator, "Hidden");
    auto later = AnimatorExtension::WaitStateAsync(*animator, "Idle");
    // Hidden is the current state already, yet a caller cannot count on an immediate result; one
    // frame has to pass.
    EXPECT_FALSE(IsDone(already)); // polled, not tested at the call
    Tick();
    EXPECT_TRUE(IsDone(already));
    EXPECT_FALSE(IsDone(later));
    animator->Play("Idle");
    Tick();
    EXPECT_TRUE(IsDone(later));
    // Both waits are gone, so the proxy has nothing to poll and switches itself off.
    EXPECT_FALSE(Proxy()->enabled());
}

TEST_F(AnimatorExtensionTest, StateMatchesByFullPathOrShortName) {
    // A wait takes either a ready hash or a string, and both forms may hold the short name or the
    // layer-qualified path. All three waits look at layer 0, so a path that starts with another
    // layer's name cannot match there.
    auto byShortName = AnimatorExtension::WaitStateAsync(*animator, Engine::Animator::StringToHash("Hidden"));
    auto byFullPath = AnimatorExtension::WaitStateAsync(*animator, "Base Layer.Hidden");
    auto otherLayersName = AnimatorExtension::WaitStateAsync(*animator, "Upper.Hidden");
    Tick();
    EXPECT_TRUE(IsDone(byShortName));
    EXPECT_TRUE(IsDone(byFullPath));
    EXPECT_FALSE(IsDone(otherLayersName));
}

TEST_F(AnimatorExtensionTest, EnterWaitNeedsAChangeIntoTheState) {
    auto enter = AnimatorExtension::WaitStateEnterAsync(*animator, "Hidden");
    // Being in Hidden from the start is no entry, however many frames pass. Only leaving for Idle
    // and coming back counts, and the frame in Idle is needed so that the polling sees the change.
    Tick(3);
    EXPECT_FALSE(IsDone(enter));
    animator->Play("Idle");
    Tick();
    EXPECT_FALSE(IsDone(enter));
    animator->Play("Hidden");
    Tick();
    EXPECT_TRUE(IsDone(enter));
}

TEST_F(AnimatorExtensionTest, FinishWaitNeedsTheStateSeenAndThenLeft) {
    auto finish = AnimatorExtension::WaitStateFinishAsync(*animator, "Hidden");
    auto neverEntered = AnimatorExtension::WaitStateFinishAsync(*animator, "Recover");
    // These frames let the wait observe Hidden as current; leaving it afterwards is what completes
    // the promise.
    Tick(2);
    EXPECT_FALSE(IsDone(finish));
    animator->Play("Idle");
    Tick();
    EXPECT_TRUE(IsDone(finish));
    Tick(3);
    EXPECT_FALSE(IsDone(neverEntered));
    // The wait on Recover has never seen its state, so it remains pending and keeps the proxy
    // enabled.
    EXPECT_TRUE(Proxy()->enabled());
}

// Callbacks that depend on each other must not assume the order in which the waits were made: when
// two pass in the same frame, the later one finishes first.
TEST_F(AnimatorExtensionTest, WaitsPassingInOneFrameCompleteNewestFirst) {
    std::vector<std::string> order;
    auto first = AnimatorExtension::WaitStateAsync(*animator, "Hidden");
    auto second = AnimatorExtension::WaitStateAsync(*animator, "Hidden");
    first.finish().Subscribe([&](Promise<>) { order.push_back("first"); });
    second.finish().Subscribe([&](Promise<>) { order.push_back("second"); });
    Tick();
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
    EXPECT_FALSE(Proxy()->enabled());
}

TEST_F(AnimatorExtensionTest, LayersAreTestedIndependently) {
    auto upperFire = AnimatorExtension::WaitStateAsync(*animator, "Fire", 1);
    // Without a layer argument the wait watches layer 0. That layer has no Fire state, so playing
    // Fire on layer 1 completes only the first wait.
    auto baseFire = AnimatorExtension::WaitStateAsync(*animator, "Fire");
    Tick();
    EXPECT_FALSE(IsDone(upperFire));
    animator->Play("Fire", 1);
    Tick();
    EXPECT_TRUE(IsDone(upperFire));
    EXPECT_FALSE(IsDone(baseFire));
}

TEST_F(AnimatorExtensionTest, TerminatedWaitStaysPolledUntilItsTestPassesThenGoesWithoutEffect) {
    auto wait = AnimatorExtension::WaitStateAsync(*animator, "Idle");
    int finished = 0;
    wait.finish().Subscribe([&](Promise<>) { ++finished; });
    // Terminating notifies the subscriber at once, which makes finished 1. The proxy still holds
    // the entry and stays enabled until Idle is reached, then drops it without a second
    // notification, so the count stays 1.
    wait.Terminate();
    EXPECT_EQ(finished, 1);
    Tick(2);
    EXPECT_TRUE(Proxy()->enabled());
    animator->Play("Idle");
    Tick();
    EXPECT_FALSE(Proxy()->enabled());
    EXPECT_EQ(finished, 1);
}

TEST_F(AnimatorExtensionTest, SetTriggerWaitsForTheCurrentStateAndThenTheNextToFinish) {
    animator->Play("Idle");
    auto attack = AnimatorExtension::SetTriggerAsync(*animator, "Attack");
    std::vector<std::string> seen;
    // Twelve quarter-second frames, three seconds in all, bound the loop so that a wait that never
    // completes fails the assertion below instead of hanging.
    for (int frame = 0; frame < 12 && !IsDone(attack); ++frame) {
        Tick();
        auto state = animator->GetCurrentAnimatorStateInfo(0);
        // Only changes of state are noted, so a state lasting several frames appears once. Hidden
        // is listed because a completion that came too late, after Recover had ended, would show
        // up as a fourth entry.
        for (const char* name : {"Idle", "Attack", "Recover", "Hidden"})
            if (state.IsName(name) && (seen.empty() || seen.back() != name))
                seen.push_back(name);
    }
    ASSERT_TRUE(IsDone(attack));
    // Idle stays current through the transition's blend; done in the first frame that shows the state after
    // Attack, not waiting for Recover to finish as well.
    EXPECT_EQ(seen, (std::vector<std::string>{"Idle", "Attack", "Recover"}));
    EXPECT_FALSE(log.Contains(Runtime::LogLevel::Exception, ""));
}

class PlayableDirectorTest : public ::testing::Test {
protected:
    Halvo::Testing::TestWorld world;
    Engine::TimelinePlayer* player = Engine::SceneObject::Create("cutscene")->AddComponent<Engine::TimelinePlayer>();
};

TEST_F(PlayableDirectorTest, PlayAsyncStartsThePlayerAndCompletesWhenItStops) {
    // Half a second is two frames: the first tick leaves the player halfway, and the three ticks
    // in total carry it past its end.
    player->SetDuration(0.5);
    auto played = PlayableDirectorExtension::PlayAsync(*player);
    EXPECT_EQ(player->state(), Engine::TimelineState::Playing);
    world.Tick(Frame);
    EXPECT_FALSE(played.GetAwaiter()->IsCompleted());
    world.Tick(Frame, 2);
    EXPECT_TRUE(played.GetAwaiter()->IsCompleted());
    // The completed wait has taken its listener off the player's event.
    EXPECT_EQ(player->stopped().listenerCount(), 0u);
}

TEST_F(PlayableDirectorTest, TerminatingThePromiseLeavesThePlayerPlaying) {
    player->SetDuration(10);
    auto played = PlayableDirectorExtension::PlayAsync(*player);
    // The promise only observes the player. Giving it up neither stops playback nor, as the end of
    // the case shows, leaves a listener behind once the player does stop.
    played.Terminate();
    world.Tick(Frame);
    EXPECT_EQ(player->state(), Engine::TimelineState::Playing);
    player->Stop(); // the source then lets go
    EXPECT_EQ(player->stopped().listenerCount(), 0u);
}

} // namespace
