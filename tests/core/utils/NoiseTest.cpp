/*
 * Tests a noise function and two wrappers, one mapping it into a float range and the other to an
 * index below a count. At whole-number coordinates the noise is 0.5, so results there can be
 * worked out by hand. Elsewhere the tests sample many small steps and check bounds, variation and
 * smoothness.
 */
#include "core/utils/Noise.h"
#include "core/utils/NoiseIndex.h"
#include "core/utils/PerlinNoise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace Halvo::Core {
namespace {

TEST(PerlinNoiseTest, HalfAtLatticePointsAndSmoothBetween) {
    EXPECT_FLOAT_EQ(PerlinNoise(0.0f, 0.0f), 0.5f);
    EXPECT_FLOAT_EQ(PerlinNoise(3.0f, 3.0f), 0.5f);
    float min = 1.0f, max = 0.0f;
    // 2000 steps of 0.0137 run along the diagonal from 0 to about 27.4, crossing many lattice
    // cells.
    for (int i = 0; i < 2000; ++i) {
        const float u = static_cast<float>(i) * 0.0137f;
        const float p = PerlinNoise(u, u);
        min = std::min(min, p);
        max = std::max(max, p);
        EXPECT_LT(std::fabs(PerlinNoise(u + 0.001f, u + 0.001f) - p), 0.01f) << "at " << u;
    }
    // The noise may overshoot 0..1 slightly, hence the margin of 0.05 on both sides.
    EXPECT_GE(min, -0.05f);
    EXPECT_LE(max, 1.05f);
    EXPECT_GT(max - min, 0.3f) << "the noise should vary";
}

TEST(NoiseTest, DefaultsStayWithinTheirRangeAndVarySmoothly) {
    const Noise noise;
    EXPECT_FLOAT_EQ(noise.GetNoiseValue(0.0f), 1.0f);
    for (int i = 0; i < 1000; ++i) {
        const float u = static_cast<float>(i) * 0.031f;
        const float value = noise.GetNoiseValue(u);
        EXPECT_GE(value, 0.9f);
        EXPECT_LE(value, 1.1f);
        EXPECT_LT(std::fabs(noise.GetNoiseValue(u + 0.001f) - value), 0.005f);
    }
}

TEST(NoiseTest, RangeAndScaleAreUsed) {
    const Noise noise(2.0f, RangeFloat(10.0f, 20.0f));
    // 10 + 0.5 * (20 - 10) = 15.
    EXPECT_FLOAT_EQ(noise.GetNoiseValue(0.5f), 15.0f); // 0.5 * 2 is a lattice point
}

TEST(NoiseIndexTest, IndicesStayWithinTheCount) {
    const NoiseIndex index;
    std::set<int> seen;
    for (int i = 0; i < 3000; ++i) {
        const int value = index.GetNoiseValue(static_cast<float>(i) * 0.017f, 4);
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 3);
        seen.insert(value);
    }
    EXPECT_GE(seen.size(), 2u);
    // 0.5 * 4 = 2.
    EXPECT_EQ(NoiseIndex::GetNoiseValue(1.0f, 1.0f, 4), 2); // noise 0.5 at a lattice point
    // With a count of 0 no index is valid, and -1 says so.
    EXPECT_EQ(NoiseIndex::GetNoiseValue(1.0f, 1.0f, 0), -1);
}

} // namespace
} // namespace Halvo::Core
