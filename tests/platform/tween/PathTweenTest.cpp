/*
 * Steps the shared TweenManager by hand and records the values that paths and shakes hand to their
 * setters. Speed-based paths are driven by the fixed pass and the shake by the frame pass;
 * PathTween is also built directly, to check its curve and length without playing it. The
 * manager's state is static, so the fixture clears it before and after a test.
 */
#include "platform/tween/PathTween.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::Vector2;
using Engine::Tween::TweenManager;
using Engine::Tween::Detail::PathTween;

class PathTweenTest : public ::testing::Test {
protected:
    void SetUp() override { TweenManager::Reset(); }
    // Path setters capture this fixture to fill `points`, so tweens still alive are dropped before
    // it is destroyed.
    void TearDown() override { TweenManager::Reset(); }

    std::vector<Vector2> points;
};

struct SpeedCase {
    const char* name;
    std::vector<Vector2> waypoints;
    double speed;
    double duration; // expected: length / speed
};

class PathSpeedTest : public PathTweenTest, public ::testing::WithParamInterface<SpeedCase> {};

// Speed-based, a path lasts its length over the speed; it runs through every waypoint and ends on the last.
TEST_P(PathSpeedTest, ItLastsItsLengthOverTheSpeedAndRunsThroughEveryWaypoint) {
    const SpeedCase& c = GetParam();
    // The final true makes c.speed a pace in units per second instead of a duration. Two units at
    // speed 2 therefore last 1 s.
    auto path = Engine::Tween::Path2D([this](Vector2 p) { points.push_back(p); }, c.waypoints, c.speed, 20, true)
                    .SetFixedUpdate(true);
    EXPECT_NEAR(path.duration(), c.duration, c.duration * 0.01);
    // A full second would finish these paths if the frame pass counted.
    TweenManager::Update(1.0, 1.0);
    EXPECT_TRUE(points.empty()) << "a fixed-step tween ignores the frame pass";
    // A 1 s path needs about 100 steps. The two spare ones cover the truncating cast and the 1
    // percent slack allowed in the duration.
    const int steps = static_cast<int>(c.duration / 0.01) + 2;
    for (int i = 0; i < steps; ++i)
        TweenManager::FixedUpdate(0.01);
    EXPECT_FALSE(path.IsActive());
    ASSERT_FALSE(points.empty());
    EXPECT_EQ(points.back(), c.waypoints.back());
    for (const Vector2& waypoint : c.waypoints) {
        // Samples need not land on a waypoint, but neighbouring ones are speed * 0.01 apart, so
        // one must come that close: 0.02 units at speed 2.
        float nearest = 1e9f;
        for (const Vector2& p : points)
            nearest = std::min(nearest, (p - waypoint).magnitude());
        EXPECT_LE(nearest, static_cast<float>(c.speed * 0.01) + 1e-4f) << waypoint.x << ", " << waypoint.y;
    }
    // An even pace: every step covers about the same distance.
    for (std::size_t i = 1; i + 1 < points.size(); ++i)
        EXPECT_NEAR((points[i] - points[i - 1]).magnitude(), c.speed * 0.01, c.speed * 0.01 * 0.1) << i;
}

INSTANTIATE_TEST_SUITE_P(Paths, PathSpeedTest,
                         ::testing::Values(SpeedCase{"Straight", {{0, 0}, {1, 0}, {2, 0}}, 2.0, 1.0},
                                           SpeedCase{"Diagonal", {{0, 0}, {3, 4}}, 5.0, 1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PathTweenTest, TheCurveBendsThroughItsPointsAndHasNoLengthForOnePoint) {
    const PathTween bent([](Vector2) {}, {{0, 0}, {1, 1}, {2, 0}}, 10);
    // The parameter counts waypoints: 1.0 is the second point and 0.5 is halfway through the first
    // span.
    EXPECT_EQ(bent.PointAt(1.0f), (Vector2{1, 1}));
    EXPECT_GT(bent.PointAt(0.5f).y, 0.5f) << "a curve, not the chord";
    // The two chords have a length of root 2 each, and a curve through the same points must be
    // longer.
    EXPECT_GT(bent.length(), 2.0f * std::sqrt(2.0f));
    const PathTween still([](Vector2) {}, {{3, 4}}, 10);
    EXPECT_EQ(still.length(), 0.0f);
    // With no length to travel, a distance past the end still gives the one point and does not
    // divide by zero. An empty list has no point to give, so it throws.
    EXPECT_EQ(still.PointAtDistance(1.0f), (Vector2{3, 4}));
    EXPECT_THROW(PathTween([](Vector2) {}, {}, 10), std::invalid_argument);
}

TEST_F(PathTweenTest, AShakeHandsItsOffsetsAndEndsAtRest) {
    std::vector<Engine::Vector3> offsets;
    Engine::Tween::Shake([&offsets](Engine::Vector3 o) { offsets.push_back(o); }, 1.0, {0.5f, 0.5f, 0.0f}, 10, 90.0f,
                         false);
    // 60 frames of 0.02 s are 1.2 s, past the shake's 1 s, so its end is included.
    for (int i = 0; i < 60; ++i)
        TweenManager::Update(0.02, 0.02);
    ASSERT_FALSE(offsets.empty());
    // The last offset is exactly zero, so whatever is shaken returns to its place without drift.
    EXPECT_EQ(offsets.back(), Engine::Vector3::zero());
    float largest = 0.0f;
    for (const auto& o : offsets) {
        EXPECT_EQ(o.z, 0.0f);
        EXPECT_LE(std::abs(o.x), 0.5f + 1e-5f);
        largest = std::max(largest, o.magnitude());
    }
    EXPECT_GT(largest, 0.2f) << "no fade-out: late swings as wide as early ones";
}

} // namespace
