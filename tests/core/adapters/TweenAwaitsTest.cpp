/*
 * Waits for tweens in two ways: by awaiting the tween in a coroutine and by turning it into a
 * promise. A direct await resumes through the main thread context after completion, and a kill
 * leaves the coroutine suspended. Terminating either kind of wait kills the tween, along with
 * others under the same id, and does not run its completion callback.
 */
#include "core/adapters/TweenAwaiter.h"
#include "core/adapters/TweenCompletionSource.h"

#include "platform/engine/MainThreadContext.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

using namespace Halvo::Core::Asyncs;

namespace {

class TweenAwaitsTest : public ::testing::Test {
protected:
    Engine::Tween::Handle Fade(double seconds, const char* id = "") {
        // Getter and setter both go through the fixture, so tweens made here all drive the same
        // value.
        return Engine::Tween::To<float>([this] { return value; }, [this](float v) { value = v; }, 1.0f, seconds)
            .SetId(id);
    }
    Promise<> AwaitDirectly(Engine::Tween::Handle tween) {
        // The handle is a by-value parameter and so lives in the coroutine frame across the
        // suspension.
        co_await TweenExtensions::Await(tween);
        ++resumed;
    }
    static bool IsDone(const Promise<>& promise) { return promise.GetAwaiter()->IsCompleted(); }

    Halvo::Testing::TestWorld world;
    float value = 0;
    int resumed = 0;
};

TEST_F(TweenAwaitsTest, DirectAwaitResumesAPassAfterCompletion) {
    auto tween = Fade(0.5);
    auto routine = AwaitDirectly(tween);
    world.Tick(0.25);
    EXPECT_EQ(resumed, 0);
    tween.Complete();
    EXPECT_EQ(resumed, 0); // posted
    Engine::MainThreadContext::Main().Drain();
    EXPECT_EQ(resumed, 1);
    EXPECT_TRUE(IsDone(routine));
}

TEST_F(TweenAwaitsTest, DirectAwaitOfAKilledTweenNeverResumes) {
    auto tween = Fade(0.5);
    auto routine = AwaitDirectly(tween);
    tween.Kill();
    // Four ticks make 1.0 s, twice the tween's length, so a late resumption would show.
    world.Tick(0.25, 4);
    EXPECT_EQ(resumed, 0);
    EXPECT_FALSE(IsDone(routine));
}

TEST_F(TweenAwaitsTest, TerminatingADirectAwaitKillsTheTweensUnderItsIdWithoutCompleting) {
    auto tween = Fade(0.5, "intro");
    auto sibling = Fade(0.5, "intro");
    auto other = Fade(0.5, "outro");
    int completions = 0;
    tween.OnComplete([&] { ++completions; });
    auto routine = AwaitDirectly(tween);
    // The kill goes by id: tween and sibling share "intro" and both end, while "outro" runs on.
    routine.Terminate();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(sibling.IsActive());
    EXPECT_TRUE(other.IsActive());
    EXPECT_EQ(completions, 0);
    // Draining shows that the termination left no continuation posted.
    Engine::MainThreadContext::Main().Drain();
    EXPECT_EQ(resumed, 0);
}

TEST_F(TweenAwaitsTest, PromiseCompletesOnceWhenTheTweenCompletesOrIsKilled) {
    auto completing = Fade(0.5);
    auto killed = Fade(0.5);
    auto done = TweenPromiseExtension::ToPromise(completing);
    auto gone = TweenPromiseExtension::ToPromise(killed);
    int finishes = 0;
    done.finish().Subscribe([&](Promise<>) { ++finishes; });
    world.Tick(0.25, 3); // completes, then the package removes it
    killed.Kill();
    // Only the first promise is counted. The later removal of its completed tween must not raise
    // finish a second time.
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(IsDone(done));
    EXPECT_TRUE(IsDone(gone));
}

TEST_F(TweenAwaitsTest, TerminatingThePromiseKillsTheTweenWithoutCompletingIt) {
    auto tween = Fade(0.5, "pulse");
    auto sibling = Fade(0.5, "pulse");
    int completions = 0;
    tween.OnComplete([&] { ++completions; });
    auto promise = TweenPromiseExtension::ToPromise(tween);
    promise.Terminate();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(sibling.IsActive());
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenAwaitsTest, ForgetLetsTheTweenRun) {
    auto tween = Fade(0.5);
    TweenPromiseExtension::Forget(tween);
    // 0.75 s of ticks cover the 0.5 s tween, which must reach its end value although nobody waits
    // for it.
    world.Tick(0.25, 3);
    EXPECT_FLOAT_EQ(value, 1.0f);
}

} // namespace
