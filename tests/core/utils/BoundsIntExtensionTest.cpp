#include "core/utils/BoundsIntExtension.h"

#include <gtest/gtest.h>

namespace Halvo::Core {
namespace {

TEST(BoundsIntExtensionTest, ExpandGrowsEachAxisJustToThePoint) {
    // From (0, 0, 0) to (2, 2, 2).
    constexpr BoundsInt box{{0, 0, 0}, {2, 2, 2}};
    struct Case {
        Vector3Int point;
        BoundsInt expected;
    };
    const Case cases[] = {
        {{1, 1, 1}, box},                        // inside
        {{0, 2, 0}, box},                        // on the faces
        {{-3, 1, 1}, {{-3, 0, 0}, {5, 2, 2}}},   // below: the max stays
        {{1, 5, 1}, {{0, 0, 0}, {2, 5, 2}}},     // above: the min stays
        {{-1, 4, -2}, {{-1, 0, -2}, {3, 4, 4}}}, // every axis on its own
    };
    for (const Case& c : cases) {
        const BoundsInt grown = BoundsIntExtension::Expand(box, c.point);
        EXPECT_EQ(grown, c.expected) << c.point.x << "," << c.point.y << "," << c.point.z;
    }
    static_assert(BoundsIntExtension::Expand(box, {3, 0, 0}).max() == Vector3Int{3, 2, 2});
}

} // namespace
} // namespace Halvo::Core
