/*
 * Checks easing curves at their ends, at the midpoint and outside 0 to 1, where Evaluate holds the
 * nearer end value.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

namespace {

using Engine::Tween::Ease;

struct EaseCase {
    Ease ease;
    double half; // value at t = 0.5
};

// Midpoints follow from the formulas: OutQuad is 1 - 0.5 * 0.5 = 0.75, and InExpo is 2 to the
// power -5 = 1/32.
const EaseCase kCases[] = {
    {Ease::Linear, 0.5},    {Ease::OutQuad, 0.75},    {Ease::InCubic, 0.125},          {Ease::InOutCubic, 0.5},
    {Ease::InOutSine, 0.5}, {Ease::InExpo, 1.0 / 32}, {Ease::OutExpo, 1.0 - 1.0 / 32},
};

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndPassesItsMidpoint) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        // The ends must be exact: the bare InExpo formula would give 1/1024 at 0, a visible jump
        // at the start.
        EXPECT_EQ(Engine::Tween::Evaluate(c.ease, 0.0), 0.0);
        EXPECT_EQ(Engine::Tween::Evaluate(c.ease, 1.0), 1.0);
        EXPECT_NEAR(Engine::Tween::Evaluate(c.ease, 0.5), c.half, 1e-12);
        EXPECT_EQ(Engine::Tween::Evaluate(c.ease, -0.5), 0.0);
        EXPECT_EQ(Engine::Tween::Evaluate(c.ease, 1.5), 1.0);
    }
}

TEST(EaseTest, InOutCubicIsSymmetricAboutTheMiddle) {
    for (double t : {0.1, 0.25, 0.4}) {
        // At t = 0.25 this is 0.0625, and its mirror at 0.75 is 0.9375.
        EXPECT_NEAR(Engine::Tween::Evaluate(Ease::InOutCubic, t), 4 * t * t * t, 1e-12);
        EXPECT_NEAR(Engine::Tween::Evaluate(Ease::InOutCubic, 1 - t), 1 - 4 * t * t * t, 1e-12);
    }
}

TEST(EaseTest, TheDefaultEaseIsOutQuad) {
    EXPECT_EQ(Engine::Tween::kDefaultEase, Ease::OutQuad);
}

} // namespace
