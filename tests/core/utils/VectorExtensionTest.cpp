/*
 * Checks that the With helpers return a vector with the named components replaced and the others
 * kept.
 */
#include "core/utils/VectorExtension.h"

#include <gtest/gtest.h>

namespace Halvo::Core {
namespace {

using namespace VectorExtension;

TEST(VectorExtensionTest, ReplacesOnlyTheNamedComponents) {
    const Engine::Vector2 p2{1, 2};
    EXPECT_EQ(WithX(p2, 9), (Engine::Vector2{9, 2}));
    EXPECT_EQ(WithY(p2, 9), (Engine::Vector2{1, 9}));

    // The inputs are const and reused, so each result starts from 1, 2, 3 and not from an earlier
    // replacement.
    const Engine::Vector3 p3{1, 2, 3};
    EXPECT_EQ(WithX(p3, 9), (Engine::Vector3{9, 2, 3}));
    EXPECT_EQ(WithY(p3, 9), (Engine::Vector3{1, 9, 3}));
    EXPECT_EQ(WithZ(p3, 9), (Engine::Vector3{1, 2, 9}));
    EXPECT_EQ(WithXY(p3, 8, 9), (Engine::Vector3{8, 9, 3}));
}

} // namespace
} // namespace Halvo::Core
