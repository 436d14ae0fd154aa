/*
 * Compares the answers of TerrainPath queries with values worked out by hand. GetClosestPoint,
 * GetSegment and GetPoint answer in world coordinates, while ClosestPointIndex and
 * ClosestSegmentIndex take local ones. The StepTerrain tests share one four-point path, and its
 * query table serves both the shifted and the mirrored terrain. A TestWorld must exist before a
 * terrain is made, and the queries read the edge that MakeTerrain has built.
 */
#include "TerrainScene.h"

#include "platform/engine/Transform.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using namespace TerrainTest;
using Engine::Vector2;
using Engine::Terrain::TerrainHit;
using Engine::Terrain::TerrainPath;

namespace {

constexpr float kRoot2 = 1.41421356f;

// Uses EXPECT, not ASSERT, so one bad row does not hide the others; `what` and `row` tell which
// value failed.
void ExpectNear(Engine::Vector2 actual, Engine::Vector2 expected, const char* what, int row) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what << " row " << row;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what << " row " << row;
}

// Flat, a 45 degree ramp up, flat again: (-4, 0) (0, 0) (2, 2) (6, 2), in local coordinates.
class StepTerrain : public ::testing::Test {
protected:
    // `fraction` runs from 0 at the segment's start to 1 at its end and stops there, so a query
    // past an open end gets the end point itself.
    struct Query {
        Engine::Vector2 local, point;
        int segment;
        float fraction, distance;
        Engine::Vector2 normal;
    };
    // Ramp row, from (0, 0) to (2, 2): the query (0, 2) projects to (0 * 2 + 2 * 2) / 8 = 0.5 of
    // the way, which is (1, 1). The distance is the length of (-1, 1), the square root of 2, and
    // the normal points left of the ramp's direction.
    static constexpr Query kQueries[] = {
        {{-2, 1}, {-2, 0}, 0, 0.5f, 1.0f, {0, 1}},
        {{-2, -3}, {-2, 0}, 0, 0.5f, 3.0f, {0, 1}}, // from below: still the surface's normal
        {{-6, 0}, {-4, 0}, 0, 0.0f, 2.0f, {0, 1}},  // past the open end
        {{0, 2}, {1, 1}, 1, 0.5f, kRoot2, {-kRoot2 / 2, kRoot2 / 2}},
        {{4, 5}, {4, 2}, 2, 0.5f, 3.0f, {0, 1}},
        {{8, 2}, {6, 2}, 2, 1.0f, 2.0f, {0, 1}},
    };

    TerrainPath* Make(Engine::Vector2 position) {
        return MakeTerrain({P(-4, 0), P(0, 0), P(2, 2), P(6, 2)}, false, position);
    }

    Halvo::Testing::TestWorld world;
};

TEST_F(StepTerrain, ClosestPointGivesPointSegmentFractionDistanceAndNormal) {
    TerrainPath* path = Make({10, 5});
    ASSERT_EQ(path->segmentCount(), 3);
    int row = 0;
    for (const Query& q : kQueries) {
        // Moving the terrain shifts the query and the closest point alike; segment, fraction,
        // distance and normal stay as in the table.
        TerrainHit hit = path->GetClosestPoint(q.local + Engine::Vector2(10, 5));
        ASSERT_TRUE(hit) << row;
        ExpectNear(hit.point, q.point + Engine::Vector2(10, 5), "point", row);
        EXPECT_EQ(hit.segment, q.segment) << row;
        EXPECT_EQ(hit.pathSegment, q.segment) << row; // no smooth point: one edge segment per span
        EXPECT_NEAR(hit.fraction, q.fraction, 1e-4f) << row;
        EXPECT_NEAR(hit.distance, q.distance, 1e-4f) << row;
        ExpectNear(hit.normal, q.normal, "normal", row);
        ++row;
    }
}

TEST_F(StepTerrain, AMirroredTerrainKeepsItsNormalsOnTheSameSide) {
    TerrainPath* path = Make({0, 0});
    // Mirroring turns the ramp's direction into (-2, 2), whose left side faces down. The normals
    // must be turned back to the surface side, so the ramp's becomes (0.707, 0.707) and the flat
    // parts still face up.
    path->transform().SetLocalScale({-1, 1, 1});
    int row = 0;
    for (const Query& q : kQueries) {
        Engine::Vector2 mirrored{-q.local.x, q.local.y};
        TerrainHit hit = path->GetClosestPoint(mirrored);
        ExpectNear(hit.point, {-q.point.x, q.point.y}, "point", row);
        EXPECT_EQ(hit.segment, q.segment) << row;
        ExpectNear(hit.normal, {-q.normal.x, q.normal.y}, "normal", row);
        ++row;
    }
    Engine::Terrain::TerrainSegment ramp = path->GetSegment(1);
    ExpectNear(ramp.start, {0, 0}, "start", 1);
    ExpectNear(ramp.end, {-2, 2}, "end", 1);
    ExpectNear(ramp.normal, {kRoot2 / 2, kRoot2 / 2}, "normal", 1);
}

TEST_F(StepTerrain, ControlPointsReadLocallyAndInWorld) {
    TerrainPath* path = Make({10, 5});
    ASSERT_EQ(path->pointCount(), 4);
    EXPECT_EQ(path->GetLocalPoint(2), Engine::Vector2(2, 2));
    EXPECT_EQ(path->GetPoint(2), Engine::Vector2(12, 7));
    EXPECT_EQ(path->GetPointType(2), PointType::Sharp);
    // Four points allow indices 0 to 3, and the open path between them has segments 0 to 2.
    // Indices outside these ranges throw and are not clamped.
    EXPECT_THROW(path->GetPoint(4), std::out_of_range);
    EXPECT_THROW(path->GetPoint(-1), std::out_of_range);
    EXPECT_THROW(path->GetSegment(3), std::out_of_range);
}

TEST(TerrainPathQueryTest, ClosestControlPointAndSegmentCountTheClosingSegment) {
    Halvo::Testing::TestWorld world;
    // From (-1, 3) the open path's nearest segment is 2, at its end (0, 4), a distance of about
    // 1.41. Once closed, segment 3 along x = 0 is only 1 away and wins.
    struct Case {
        bool closed;
        Engine::Vector2 local;
        int point, segment;
    } cases[] = {
        {false, {-1, 3}, 3, 2},
        {true, {-1, 3}, 3, 3}, // beside the closing edge (0, 4) -> (0, 0)
        {false, {3.5f, 1}, 1, 1},
        {true, {2, 5}, 2, 2},
    };
    for (const Case& c : cases) {
        // The offset of (100, 100) would spoil the answers if these queries took world positions.
        // Terrains from earlier rows stay in the world, but a query measures its own path.
        TerrainPath* path = MakeTerrain({P(0, 0), P(4, 0), P(4, 4), P(0, 4)}, c.closed, {100, 100});
        EXPECT_EQ(path->ClosestPointIndex(c.local), c.point) << c.closed << " " << c.local.x;
        EXPECT_EQ(path->ClosestSegmentIndex(c.local), c.segment) << c.closed << " " << c.local.x;
    }
    TerrainPath* single = MakeTerrain({P(1, 1)});
    EXPECT_EQ(single->ClosestPointIndex({0, 0}), 0);
    // A path without segments reports -1 and a hit that converts to false, so callers must test
    // the result before using it. With no points at all, the point index is -1 too.
    EXPECT_EQ(single->ClosestSegmentIndex({0, 0}), -1);
    EXPECT_FALSE(single->GetClosestPoint({0, 0}));
    EXPECT_EQ(MakeTerrain({})->ClosestPointIndex({0, 0}), -1);
}

TEST(TerrainPathQueryTest, QueriesOnACurveNameTheControlSegment) {
    Halvo::Testing::TestWorld world;
    TerrainPath* path = MakeTerrain({P(0, 0), P(2, 2, PointType::Smooth), P(4, 0)});
    constexpr int kN = Engine::Terrain::kSmoothSubdivisions;
    // segmentCount counts the edge's pieces, not the control spans. `segment` is an index into
    // those pieces, and `pathSegment` names the span between control points.
    ASSERT_EQ(path->segmentCount(), 2 * kN);
    TerrainHit left = path->GetClosestPoint({1, 3});
    TerrainHit right = path->GetClosestPoint({3, 3});
    EXPECT_EQ(left.pathSegment, 0);
    EXPECT_LT(left.segment, kN);
    EXPECT_EQ(right.pathSegment, 1);
    EXPECT_GE(right.segment, kN);
    // The queries measure the curve, which bulges above the straight chord through (1, 1).
    EXPECT_NEAR(path->GetClosestPoint({1.0f, 1.25f}).distance, 0.0f, 1e-4f);
}

} // namespace
