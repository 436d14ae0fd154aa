/*
 * Checks how a frame turns its dt into fixed steps, clock readings and an order of callbacks. The
 * fixture's world drives PlayerLoop through Tick, while hooks and recording components write to a
 * journal that the tests compare. A frame runs its fixed steps, then update, then late update, and
 * drains posted callbacks after each of these passes. A hook stays connected no longer than its
 * connection object lives.
 */
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/MainThreadContext.h"
#include "platform/engine/RealClock.h"
#include "platform/engine/Time.h"
#include "tests/common/Recorder.h"
#include "tests/common/TestWorld.h"

#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

using namespace Engine;
using Halvo::Testing::Journal;
using Halvo::Testing::Only;
using Halvo::Testing::Recorded;
using Halvo::Testing::TestWorld;

namespace {

class PlayerLoopTest : public ::testing::Test {
protected:
    // Fixed steps run by each of `frames` frames of dt.
    std::vector<int> StepsPerFrame(double dt, int frames) {
        int steps = 0;
        // The lambda refers to steps, so the connection must end first; being declared later, it
        // is destroyed earlier.
        auto counter = PlayerLoop::hooks().onFixedStep.Connect([&] { ++steps; });
        std::vector<int> perFrame;
        for (int i = 0; i < frames; ++i) {
            steps = 0;
            world.Tick(dt);
            perFrame.push_back(steps);
        }
        return perFrame;
    }
    TestWorld world;
    Journal journal;
};

struct FixedStepCase {
    double dt;
    std::vector<int> steps;
};

class FixedStepTable : public PlayerLoopTest, public ::testing::WithParamInterface<FixedStepCase> {};

TEST_P(FixedStepTable, StepsFollowAccumulatedScaledTime) {
    EXPECT_EQ(StepsPerFrame(GetParam().dt, static_cast<int>(GetParam().steps.size())), GetParam().steps);
}

// The step is 0.02 and the remainder carries over: at 0.05 a frame the running totals are 2.5 and
// 5 steps, so 2 run and then 3. At dt 1.0 the totals are 16.665, 33.33 and 49.995, which gives 16,
// 17 and 16.
INSTANTIATE_TEST_SUITE_P(PlayerLoop, FixedStepTable,
                         ::testing::Values(FixedStepCase{0.01, {0, 1, 0, 1, 0, 1}}, FixedStepCase{0.02, {1, 1, 1, 1}},
                                           FixedStepCase{0.05, {2, 3, 2, 3}}, FixedStepCase{0.0, {0, 0}},
                                           // capped by maximumDeltaTime 0.3333: 16.665 steps' worth a frame
                                           FixedStepCase{1.0, {16, 17, 16}}));

TEST_F(PlayerLoopTest, TimeScaleZeroFreezesScaledTimeAndFixedSteps) {
    world.Tick(0.02, 2);
    Time::SetTimeScale(0.0);
    EXPECT_EQ(StepsPerFrame(0.05, 3), (std::vector<int>{0, 0, 0}));
    EXPECT_NEAR(Time::time(), 0.04, 1e-9);
    EXPECT_NEAR(Time::fixedTime(), 0.04, 1e-9);
    EXPECT_DOUBLE_EQ(Time::deltaTime(), 0.0);
    // Unscaled time ignores the scale: 2 * 0.02 + 3 * 0.05 = 0.19, while scaled time stays at the
    // 0.04 of the first two frames.
    EXPECT_NEAR(Time::unscaledTime(), 0.19, 1e-9);
    EXPECT_DOUBLE_EQ(Time::unscaledDeltaTime(), 0.05);
    EXPECT_EQ(Time::frameCount(), 5);

    Time::SetTimeScale(2.0);
    // At scale 2 each 0.02 frame counts as 0.04, which is two steps, so two frames move time from
    // 0.04 to 0.12.
    EXPECT_EQ(StepsPerFrame(0.02, 2), (std::vector<int>{2, 2}));
    EXPECT_NEAR(Time::time(), 0.12, 1e-9);
    EXPECT_THROW(Time::SetTimeScale(-1.0), std::invalid_argument);
}

TEST_F(PlayerLoopTest, TimeReadsTheFixedClockInsideFixedSteps) {
    Time::SetFixedDeltaTime(0.01);
    std::vector<double> seen;
    auto hook = PlayerLoop::hooks().onFixedStep.Connect([&] {
        EXPECT_TRUE(Time::inFixedTimeStep());
        seen.push_back(Time::time());
        EXPECT_DOUBLE_EQ(Time::deltaTime(), 0.01);
    });
    // 0.025 holds two steps, ending at 0.01 and 0.02; the remaining 0.005 is too short for a
    // third. After the steps, Time reads the frame's own clock again.
    world.Tick(0.025);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[1], 0.02, 1e-9);
    EXPECT_FALSE(Time::inFixedTimeStep());
    EXPECT_DOUBLE_EQ(Time::time(), 0.025);
    EXPECT_DOUBLE_EQ(Time::deltaTime(), 0.025);
    EXPECT_THROW(Time::SetFixedDeltaTime(0.0), std::invalid_argument);
}

TEST_F(PlayerLoopTest, DefaultsAndRealtime) {
    RealClock::Manual clock(12.5);
    EXPECT_DOUBLE_EQ(Time::fixedDeltaTime(), 0.02);
    EXPECT_DOUBLE_EQ(Time::maximumDeltaTime(), 0.3333);
    EXPECT_EQ(Time::targetFrameRate(), -1);
    Time::SetTargetFrameRate(300);
    EXPECT_EQ(Time::targetFrameRate(), 300);
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup(), 12.5);
    world.Tick(0.5);
    // The cap applies to the scaled delta only; the unscaled one keeps the full 0.5.
    EXPECT_DOUBLE_EQ(Time::deltaTime(), 0.3333);
    EXPECT_DOUBLE_EQ(Time::unscaledDeltaTime(), 0.5);
}

TEST_F(PlayerLoopTest, HooksRunAfterTheComponentsOfTheirPass) {
    auto* recorder = Recorded(journal, "A");
    (void)recorder;
    auto fixed = PlayerLoop::hooks().onFixedStep.Connect([&] { journal.push_back("hook:fixed"); });
    auto update = PlayerLoop::hooks().onUpdate.Connect([&] { journal.push_back("hook:update"); });
    auto late = PlayerLoop::hooks().onLateUpdate.Connect([&] { journal.push_back("hook:late"); });
    world.Tick();
    EXPECT_EQ(Only(journal, {"fixed", "update", "late", "hook"}),
              (Journal{"fixed:A", "hook:fixed", "update:A", "hook:update", "late:A", "hook:late"}));
    journal.clear();
    // Reset ends one connection by hand. The other is moved into a local that dies at its closing
    // brace, so only the fixed hook is left for the second frame.
    update.Reset();
    { auto moved = std::move(late); }
    world.Tick();
    EXPECT_EQ(Only(journal, {"hook"}), (Journal{"hook:fixed"}));
}

TEST_F(PlayerLoopTest, PostedCallbacksRunAtTheNextDrainPointSentOnesAtOnce) {
    auto& context = MainThreadContext::Main();
    auto* a = Recorded(journal, "A");
    auto fixed =
        PlayerLoop::hooks().onFixedStep.Connect([&] { context.Post([&] { journal.push_back("posted:fixed"); }); });
    a->onUpdate = [&] {
        context.Post([&] { journal.push_back("posted:update"); });
        context.Send([&] { journal.push_back("sent:update"); });
    };
    a->onLateUpdate = [&] { context.Post([&] { journal.push_back("posted:late"); }); };
    world.Tick();
    // Each posted callback runs before the next pass begins, and the late one before Tick returns.
    // The send comes from the frame thread, so it runs inline and overtakes the update post queued
    // just before it.
    EXPECT_EQ(
        Only(journal, {"fixed", "update", "late", "posted", "sent"}),
        (Journal{"fixed:A", "posted:fixed", "update:A", "sent:update", "posted:update", "late:A", "posted:late"}));
}

TEST_F(PlayerLoopTest, SendFromAWorkerRunsDuringAFrame) {
    std::atomic<bool> done = false;
    std::thread::id ranOn;
    std::thread worker([&] {
        MainThreadContext::Main().Send([&] { ranOn = std::this_thread::get_id(); });
        done = true;
    });
    // The worker is blocked in Send until a frame drains the queue, so joining it without ticking
    // would never return.
    while (!done) {
        world.Tick();
        std::this_thread::yield();
    }
    worker.join();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(PlayerLoopTest, TickIsNotReentrantAndResetOnlyRunsBetweenFrames) {
    Runtime::LogCapture log;
    auto* a = Recorded(journal, "A");
    a->onUpdate = [] { PlayerLoop::Tick(0.02); };
    a->onLateUpdate = [] { PlayerLoop::Reset(); };
    // Both nested calls throw inside a component callback. The loop logs the exception and carries
    // on, which is why late update still runs after update has failed.
    world.Tick();
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Exception, "not reentrant"));
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Exception, "between frames"));
    EXPECT_EQ(PlayerLoop::phase(), FramePhase::Idle);
    // Called directly, between frames, a bad dt throws to the caller instead of being logged.
    EXPECT_THROW(PlayerLoop::Tick(-1.0), std::invalid_argument);
}

TEST_F(PlayerLoopTest, ResetDropsQueuedMainThreadCallbacksAndHooks) {
    int ran = 0;
    MainThreadContext::Main().Post([&] { ++ran; });
    auto hook = PlayerLoop::hooks().onUpdate.Connect([&] { ++ran; });
    PlayerLoop::Reset();
    world.Tick();
    EXPECT_EQ(ran, 0);
    // The count starts again at zero on Reset, so the one frame after it is number 1.
    EXPECT_EQ(Time::frameCount(), 1);
}

} // namespace
