/*
 * Sets out how float and integer ranges treat their ends. Clamp and IsInRange include both ends,
 * and length is a distance whatever the order of the ends. Lerp limits its parameter while UnLerp
 * does not, and random draws are checked over many samples.
 */
#include "core/utils/RangeFloat.h"
#include "core/utils/RangeInteger.h"

#include "platform/runtime/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>

namespace Halvo::Core {
namespace {

TEST(RangeFloatTest, LerpClampsTAndFollowsTheEndsInTheirOrder) {
    // A descending range: halfway is 10.24 + 0.5 * (7.68 - 10.24) = 8.96. A t of -1 is held at 0
    // and gives the first end, a t of 2 is held at 1 and gives the second.
    const RangeFloat range(10.24f, 7.68f);
    struct Case {
        float t, expected;
    };
    for (const Case c : {Case{0.5f, 8.96f}, Case{-1.0f, 10.24f}, Case{2.0f, 7.68f}, Case{0.0f, 10.24f}})
        EXPECT_FLOAT_EQ(range.Lerp(c.t), c.expected) << "t " << c.t;
}

TEST(RangeFloatTest, UnLerpIsNotClamped) {
    const RangeFloat range(2.0f, 4.0f);
    EXPECT_FLOAT_EQ(range.UnLerp(3.0f), 0.5f);
    // (6 - 2) / (4 - 2) = 2, beyond the range and not cut back to 1.
    EXPECT_FLOAT_EQ(range.UnLerp(6.0f), 2.0f);
    EXPECT_FLOAT_EQ(range.UnLerp(0.0f), -1.0f);
}

TEST(RangeFloatTest, ClampRangeTestAndLength) {
    const RangeFloat range(1.0f, 3.0f);
    EXPECT_EQ(range.Clamp(0.0f), 1.0f);
    EXPECT_EQ(range.Clamp(4.0f), 3.0f);
    EXPECT_EQ(range.Clamp(2.5f), 2.5f);
    EXPECT_TRUE(range.IsInRange(1.0f));
    EXPECT_TRUE(range.IsInRange(3.0f));
    EXPECT_FALSE(range.IsInRange(3.01f));
    EXPECT_FLOAT_EQ(RangeFloat(10.24f, 7.68f).length(), 2.56f);
}

TEST(RangeFloatTest, RandomStaysWithinEitherOrder) {
    // Swapping the ends must not change the interval the draws come from.
    for (const RangeFloat range : {RangeFloat(1.0f, 2.0f), RangeFloat(2.0f, 1.0f)}) {
        for (int i = 0; i < 500; ++i) {
            const float value = range.Random();
            EXPECT_GE(value, 1.0f);
            EXPECT_LE(value, 2.0f);
        }
    }
}

TEST(RangeIntegerTest, RandomExcludesMaxAndRandomInclusiveReachesIt) {
    const RangeInteger range(1, 3);
    std::set<int> exclusive, inclusive;
    // Enough draws that each of the two or three possible values is practically certain to turn
    // up.
    for (int i = 0; i < 500; ++i) {
        exclusive.insert(range.Random());
        inclusive.insert(range.RandomInclusive());
    }
    EXPECT_EQ(exclusive, (std::set<int>{1, 2}));
    EXPECT_EQ(inclusive, (std::set<int>{1, 2, 3}));
    // Including the largest int would take max + 1 as an exclusive bound, which an int cannot
    // hold, so the call must throw.
    EXPECT_THROW(RangeInteger(0, std::numeric_limits<int>::max()).RandomInclusive(), std::out_of_range);
}

TEST(RangeIntegerTest, ClampRangeTestAndLength) {
    const RangeInteger range(0, 10);
    EXPECT_EQ(range.Clamp(-5), 0);
    EXPECT_EQ(range.Clamp(15), 10);
    EXPECT_EQ(range.Clamp(4), 4);
    EXPECT_TRUE(range.IsInRange(0));
    EXPECT_TRUE(range.IsInRange(10));
    EXPECT_FALSE(range.IsInRange(11));
    // The ends are in descending order, yet the length is 5 and not -5.
    EXPECT_EQ(RangeInteger(7, 2).length(), 5);
}

} // namespace
} // namespace Halvo::Core
