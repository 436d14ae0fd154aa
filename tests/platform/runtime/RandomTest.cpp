/*
 * Checks Random in two ways: exact sequences from known seeds, which pin the algorithm, and
 * properties of ranges over many draws. The generators that draw here have fixed seeds, so a given
 * build passes or fails the same way on each run. Shared is only checked for returning the same
 * object twice.
 */
#include "platform/runtime/Random.h"

#include <climits>
#include <gtest/gtest.h>
#include <set>
#include <vector>

using namespace Runtime;

namespace {
// Large enough that the outer hundredth of a float range, tested further down, is hit about 200
// times at each end.
constexpr int draws = 20000;
}

TEST(Random, TheSameSeedGivesTheSameSequenceOnEveryPlatform) {
    // Pinned values: any change to the algorithm or the range arithmetic breaks saved sequences.
    Random random(42);
    // Each draw advances the state, so these five values hold only for the first five calls after
    // seeding.
    std::vector<int> ints;
    for (int i = 0; i < 5; ++i) ints.push_back(random.Range(10, 100));
    EXPECT_EQ(ints, (std::vector<int>{23, 52, 45, 77, 84}));

    random.InitState(42);
    EXPECT_FLOAT_EQ(random.Value(), 0.00085771094f);
    EXPECT_FLOAT_EQ(random.Value(), 0.41775446f);
    EXPECT_FLOAT_EQ(random.Value(), 0.67634340f);

    // A generator reseeded with InitState must match a newly built one draw for draw. The one with
    // another seed is drawn in step with them, and a single difference is enough, since two seeds
    // may agree on some draw by chance.
    Random same(7), other(8);
    random.InitState(7);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        float value = random.Range(-5.0f, 5.0f);
        EXPECT_EQ(value, same.Range(-5.0f, 5.0f));
        differs |= value != other.Range(-5.0f, 5.0f);
    }
    EXPECT_TRUE(differs);
}

TEST(Random, IntRangeExcludesTheUpperEnd) {
    // Comparing whole sets shows both that no draw fell outside the range and that each allowed
    // value came up.
    struct Case {
        int a, b;
        std::set<int> expected;
    };
    const Case cases[] = {
        {0, 3, {0, 1, 2}},
        {-2, 1, {-2, -1, 0}},
        {3, 0, {1, 2, 3}}, // reversed: (b, a]
        {5, 5, {5}},
        {4, 5, {4}},
    };
    Random random(1);
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < draws; ++i) seen.insert(random.Range(c.a, c.b));
        EXPECT_EQ(seen, c.expected) << "Range(" << c.a << ", " << c.b << ")";
    }
}

TEST(Random, IntRangeCoversTheWholeIntSpanWithoutOverflow) {
    Random random(3);
    bool negative = false, positive = false;
    for (int i = 0; i < 1000; ++i) {
        // The width of this range is 4294967295, which does not fit in an int, so computing it as
        // a signed int difference would overflow.
        int value = random.Range(INT_MIN, INT_MAX);
        EXPECT_LT(value, INT_MAX);
        negative |= value < 0;
        positive |= value > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(Random, FloatRangesStayWithinBothEnds) {
    struct Case {
        // The limits stand apart from the arguments because a reversed call still has to land
        // between the smaller and the larger end.
        float a, b, low, high;
    };
    const Case cases[] = {
        {0.0f, 1.0f, 0.0f, 1.0f},
        {-3.5f, 2.25f, -3.5f, 2.25f},
        {10.0f, -10.0f, -10.0f, 10.0f}, // reversed
        {1e-3f, 1e6f, 1e-3f, 1e6f},
    };
    Random random(5);
    for (const auto& c : cases) {
        // Start at the opposite ends, so that the draws pull both inward to the real extremes.
        float low = c.high, high = c.low;
        for (int i = 0; i < draws; ++i) {
            float value = random.Range(c.a, c.b);
            // ASSERT ends the test at the first bad draw; EXPECT could print thousands of
            // failures.
            ASSERT_GE(value, c.low) << "Range(" << c.a << ", " << c.b << ")";
            ASSERT_LE(value, c.high) << "Range(" << c.a << ", " << c.b << ")";
            low = std::min(low, value);
            high = std::max(high, value);
        }
        // The draws spread over the range rather than sticking to one end.
        EXPECT_LT(low, c.low + (c.high - c.low) * 0.01f);
        EXPECT_GT(high, c.high - (c.high - c.low) * 0.01f);
    }
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
    for (int i = 0; i < draws; ++i) {
        float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
    }
}

TEST(Random, SharedIsOneInstance) { EXPECT_EQ(&Random::Shared(), &Random::Shared()); }
