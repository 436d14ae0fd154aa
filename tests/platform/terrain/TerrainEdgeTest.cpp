/*
 * Checks TerrainEdge::Build as plain geometry, without a scene or physics. Control points and a
 * closed flag go in; vertices, a span index per segment and unit normals come out. Segment i runs
 * from vertex i to the next one, and a ring wraps from its last vertex to vertex 0 without
 * repeating it. A ring therefore has as many segments as vertices, and an open path has one fewer.
 */
#include "platform/terrain/TerrainEdge.h"

#include <gtest/gtest.h>

#include <algorithm>

using Engine::Vector2;
using Engine::Terrain::PointType;
using Engine::Terrain::TerrainEdge;
using Engine::Terrain::TerrainPoint;

namespace {

// The midpoint checks below use vertex kN / 2 as the halfway point of a span, which holds for an
// even count.
constexpr int kN = Engine::Terrain::kSmoothSubdivisions;

TEST(TerrainEdgeTest, OnlySmoothPointsBendThePath) {
    struct Case {
        PointType middle;
        bool bends;
    } cases[] = {{PointType::Sharp, false},        {PointType::Free, false},  {PointType::Locked, false},
                 {PointType::CircleCorner, false}, {PointType::Smooth, true}, {PointType::SmoothSymmetric, true}};
    for (const Case& c : cases) {
        TerrainEdge edge = TerrainEdge::Build({{0, 0}, {2, 2, c.middle}, {4, 0}}, false);
        // A bent middle point subdivides the spans on both sides: the first vertex plus kN for
        // each span. Otherwise the three control points are the vertices.
        std::size_t expected = c.bends ? 1 + 2 * kN : 3;
        ASSERT_EQ(edge.vertices.size(), expected) << static_cast<int>(c.middle);
        EXPECT_EQ(edge.segmentCount(), static_cast<int>(expected) - 1);
        // The path still runs through every control point.
        EXPECT_EQ(edge.vertices.front(), Engine::Vector2(0, 0));
        // Integer division finds the middle point in both cases: 3 / 2 = 1, and (1 + 2 * kN) / 2 =
        // kN.
        EXPECT_EQ(edge.vertices[expected / 2], Engine::Vector2(2, 2));
        EXPECT_EQ(edge.vertices.back(), Engine::Vector2(4, 0));
    }
}

TEST(TerrainEdgeTest, SmoothSpansFollowTheCatmullRomTangent) {
    std::vector<TerrainPoint> points{{0, 0}, {2, 2, PointType::Smooth}, {4, 0}};
    TerrainEdge edge = TerrainEdge::Build(points, false);
    // Tangent at the smooth point (4, 0) / 2; the corners take their span's chord. Halfway along each span:
    EXPECT_EQ(edge.vertices[kN / 2], Engine::Vector2(1.0f, 1.25f));
    EXPECT_EQ(edge.vertices[kN + kN / 2], Engine::Vector2(3.0f, 1.25f));
    // spans leads from an edge segment back to its control span, so the first kN segments belong
    // to span 0 and the rest to span 1.
    for (int i = 0; i < edge.segmentCount(); ++i)
        EXPECT_EQ(edge.spans[static_cast<std::size_t>(i)], i < kN ? 0 : 1) << i;

    TerrainEdge again = TerrainEdge::Build(points, false);
    ASSERT_EQ(again.vertices.size(), edge.vertices.size());
    for (std::size_t i = 0; i < edge.vertices.size(); ++i) {
        EXPECT_EQ(again.vertices[i].x, edge.vertices[i].x); // bit for bit
        EXPECT_EQ(again.vertices[i].y, edge.vertices[i].y);
    }
}

TEST(TerrainEdgeTest, OpenEndsNeverBend) {
    // Smooth end points have one neighbour: the path stays straight to them.
    TerrainEdge edge = TerrainEdge::Build({{0, 0, PointType::Smooth}, {4, 0, PointType::Smooth}}, false);
    ASSERT_EQ(edge.vertices.size(), 2u);
    // Closed, every point has two neighbours.
    TerrainEdge ring =
        TerrainEdge::Build({{0, 0, PointType::Smooth}, {4, 0, PointType::Smooth}, {4, 4, PointType::Smooth}}, true);
    // Three spans of kN vertices, with no extra one at the end because the ring closes by index.
    EXPECT_EQ(ring.vertices.size(), static_cast<std::size_t>(3 * kN));
    EXPECT_EQ(ring.segmentCount(), 3 * kN);
    EXPECT_EQ(ring.spans.back(), 2); // the closing span, back to point 0
}

TEST(TerrainEdgeTest, ClosedNormalsPointOutwardsWhateverTheWinding) {
    std::vector<TerrainPoint> square{{0, 0}, {4, 0}, {4, 4}, {0, 4}}; // counter-clockwise
    for (bool reversed : {false, true}) {
        std::vector<TerrainPoint> points = square;
        if (reversed)
            std::reverse(points.begin(), points.end());
        TerrainEdge edge = TerrainEdge::Build(points, true);
        ASSERT_EQ(edge.segmentCount(), 4);
        for (int i = 0; i < 4; ++i) {
            std::size_t s = static_cast<std::size_t>(i);
            // The modulo takes the last side from vertex 3 back to vertex 0.
            Engine::Vector2 middle = (edge.vertices[s] + edge.vertices[(s + 1) % 4]) * 0.5f;
            // In a square centred on (2, 2), the direction from the centre to a side's middle is
            // that side's outward normal: the side (0, 0) to (4, 0) has its middle at (2, 0),
            // giving (0, -1).
            Engine::Vector2 outward = (middle - Engine::Vector2(2, 2)).normalized();
            EXPECT_EQ(edge.normals[s], outward) << reversed << " " << i;
        }
    }
    // Open: left of the direction, so a path drawn left to right faces up.
    TerrainEdge ground = TerrainEdge::Build({{0, 0}, {4, 0}}, false);
    EXPECT_EQ(ground.normals[0], Engine::Vector2(0, 1));
}

TEST(TerrainEdgeTest, TooFewPointsMakeNoSegment) {
    EXPECT_EQ(TerrainEdge::Build({}, false).segmentCount(), 0);
    EXPECT_EQ(TerrainEdge::Build({{1, 1}}, true).segmentCount(), 0);
    // A lone point stays as a vertex, but closing it must not add a zero-length segment from the
    // point to itself, which would have no direction for a normal.
    EXPECT_EQ(TerrainEdge::Build({{1, 1}}, true).vertices.size(), 1u);
}

} // namespace
