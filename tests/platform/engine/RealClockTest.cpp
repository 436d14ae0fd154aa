#include "platform/engine/RealClock.h"

#include "platform/engine/Task.h"
#include "platform/engine/Time.h"
#include "tests/common/DrainUntil.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

TEST(RealClock, ManualClockOverridesAndRestores) {
    {
        Engine::RealClock::Manual clock(5.0);
        EXPECT_DOUBLE_EQ(Engine::RealClock::Now(), 5.0);
        clock.Advance(0.25);
        EXPECT_DOUBLE_EQ(Engine::RealClock::Now(), 5.25);
    }
    double a = Engine::RealClock::Now();
    EXPECT_GE(Engine::RealClock::Now(), a);
    EXPECT_LT(a, 1e6);
}

TEST(RealClock, NestedManualClocksRestoreTheOuterOne) {
    Engine::RealClock::Manual outer(1.0);
    {
        Engine::RealClock::Manual inner(7.0);
        EXPECT_DOUBLE_EQ(Engine::RealClock::Now(), 7.0);
    }
    outer.Advance(0.5);
    EXPECT_DOUBLE_EQ(Engine::RealClock::Now(), 1.5);
}

// However long a frame takes on the machine, a test world's real time is its frames' time: a one-second delay
// ends after four frames of 0.25 s, by Tick or by DrainUntil alike.
TEST(RealClock, InATestWorldRealTimeFollowsTheFrames) {
    Halvo::Testing::TestWorld world;
    const double start = Engine::Time::realtimeSinceStartup();
    world.Tick(0.25, 4);
    EXPECT_DOUBLE_EQ(Engine::Time::realtimeSinceStartup() - start, 1.0);

    const Engine::Task<> delay = Engine::Task<>::Delay(1000);
    int frames = 0;
    Halvo::Testing::Frames quarter;
    quarter.dt = 0.25;
    quarter.beforeFrame = [&frames](double) { ++frames; };
    EXPECT_TRUE(Halvo::Testing::DrainUntil([&delay] { return delay.IsCompleted(); }, quarter));
    EXPECT_EQ(frames, 4);
}
