#include "platform/engine/RealClock.h"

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
