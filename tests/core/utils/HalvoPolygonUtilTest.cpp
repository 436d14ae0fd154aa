/*
 * Checks where lines parallel to an axis cut polygon contours, and whether a value lies inside the
 * cuts. GetCrossX2D gathers y values along a fixed x and GetCrossY2D x values along a fixed y;
 * both add to the caller's list, sort it and drop near-equal values. ContainsX2D and ContainsY2D
 * then read that list in pairs, each pair being one inside interval. Another overload of
 * GetCrossY2D cuts a single 3D edge.
 */
#include "core/utils/HalvoPolygonUtil.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace HalvoMath {
namespace {

using namespace HalvoPolygonUtil;

// The first corner is not repeated at the end; the bool argument decides whether the edge
// (0,2)-(0,0) exists.
const Contours square = {{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}};
constexpr float eps = 0.001f;

TEST(HalvoPolygonUtilTest, VerticalLineThroughTheSquare) {
    std::vector<float> crosses;
    EXPECT_TRUE(GetCrossX2D(square, 1.0f, true, eps, crosses));
    EXPECT_EQ(crosses, (std::vector<float>{0.0f, 2.0f}));

    struct Case {
        float y;
        bool inside;
    };
    // Both ends of an interval count as inside, so 0 and 2 pass.
    for (const Case c : {Case{0.0f, true}, Case{1.0f, true}, Case{2.0f, true}, Case{3.0f, false}, Case{-0.5f, false}})
        EXPECT_EQ(ContainsX2D(crosses, c.y), c.inside) << "y " << c.y;
}

TEST(HalvoPolygonUtilTest, CornersOnTheLineAreListedOnce) {
    std::vector<float> crosses;
    // The left side lies on this line, and the bottom and top edges touch it at the same corners,
    // so the repeats have to be merged.
    EXPECT_TRUE(GetCrossX2D(square, 0.0f, true, eps, crosses));
    EXPECT_EQ(crosses, (std::vector<float>{0.0f, 2.0f}));

    // Crossings are added to what the list holds, so the old 0 and 2 would satisfy the next check
    // by themselves.
    crosses.clear();
    EXPECT_TRUE(GetCrossY2D(square, 2.0f, true, eps, crosses));
    EXPECT_EQ(crosses, (std::vector<float>{0.0f, 2.0f}));
}

TEST(HalvoPolygonUtilTest, AnOpenContourSkipsItsClosingEdge) {
    // The line y = 1 meets the right edge and the closing edge (0,2)-(0,0).
    std::vector<float> closed, open;
    EXPECT_TRUE(GetCrossY2D(square, 1.0f, true, eps, closed));
    EXPECT_TRUE(GetCrossY2D(square, 1.0f, false, eps, open));
    EXPECT_EQ(closed, (std::vector<float>{0.0f, 2.0f}));
    EXPECT_EQ(open, (std::vector<float>{2.0f}));
}

TEST(HalvoPolygonUtilTest, SlopedEdgesAndEarlierValuesAreSortedTogether) {
    const Contours triangle = {{{0, 0, 0}, {4, 0, 0}, {0, 4, 0}}};
    std::vector<float> crosses{3.0f, 0.0005f};
    EXPECT_TRUE(GetCrossX2D(triangle, 1.0f, true, eps, crosses));
    // The base gives 0, the slope 3: sorted with the earlier values, 0.0005 is a near-duplicate of the 0 before it
    // and the second 3 a duplicate of the first, so both go.
    EXPECT_EQ(crosses, (std::vector<float>{0.0f, 3.0f}));

    std::vector<float> none{5.0f, 1.0f};
    // The return value tells whether this call found a crossing, not whether the list has values.
    // The list is sorted even on a miss.
    EXPECT_FALSE(GetCrossX2D(triangle, 9.0f, true, eps, none));
    EXPECT_EQ(none, (std::vector<float>{1.0f, 5.0f}));
}

TEST(HalvoPolygonUtilTest, UnpairedLastCrossingIsIgnored) {
    // 0 and 1 form a pair and 2 is left without a partner, so not even 2 itself is inside. Adding
    // 4 creates the interval 2..4, which holds 3.
    EXPECT_FALSE(ContainsY2D({0.0f, 1.0f, 2.0f}, 3.0f));
    EXPECT_FALSE(ContainsY2D({0.0f, 1.0f, 2.0f}, 2.0f));
    EXPECT_TRUE(ContainsY2D({0.0f, 1.0f, 2.0f, 4.0f}, 3.0f));
}

TEST(HalvoPolygonUtilTest, EdgeCrossingInterpolatesXAndZ) {
    Engine::Vector3 result{9, 9, 9};
    // y = 1 is halfway from 0 to 2, so x is half of 4 and z half of 10.
    EXPECT_TRUE(GetCrossY2D({0, 0, 0}, {4, 2, 10}, 1.0f, eps, result));
    EXPECT_EQ(result, (Engine::Vector3{2, 1, 5}));

    EXPECT_TRUE(GetCrossY2D({0, 0, 1}, {4, 2, 10}, 0.0f, eps, result));
    EXPECT_EQ(result, (Engine::Vector3{0, 0, 1}));
    EXPECT_TRUE(GetCrossY2D({0, 0, 1}, {4, 2, 10}, 2.0f, eps, result));
    EXPECT_EQ(result, (Engine::Vector3{4, 2, 10}));

    EXPECT_FALSE(GetCrossY2D({0, 0, 1}, {4, 2, 10}, 3.0f, eps, result));
    // A miss resets the point to zero instead of leaving the previous hit in it.
    EXPECT_EQ(result, (Engine::Vector3{0, 0, 0}));
}

TEST(HalvoPolygonUtilTest, NonPositiveEpsIsRejected) {
    std::vector<float> crosses;
    Engine::Vector3 point;
    EXPECT_THROW(GetCrossX2D(square, 1.0f, true, 0.0f, crosses), std::invalid_argument);
    EXPECT_THROW(GetCrossY2D({0, 0, 0}, {1, 1, 0}, 0.5f, -1.0f, point), std::invalid_argument);
}

} // namespace
} // namespace HalvoMath
