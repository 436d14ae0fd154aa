/*
 * Checks a registry that ties one string item to a scene object and also exposes the items as an
 * ordered list. The tests compare both views after each change, since lookup by object and the
 * list have to stay in step when objects are removed, items are equal or a registration is
 * refused.
 */
#include "core/utils/SceneObjectsRegistry.h"

#include "platform/engine/SceneObject.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace CoreUtils {
namespace {

using Engine::SceneObject;

class SceneObjectsRegistryTest : public testing::Test {
protected:
    Halvo::Testing::TestWorld world;
    SceneObject* a = SceneObject::Create("A");
    SceneObject* b = SceneObject::Create("B");
    SceneObject* c = SceneObject::Create("C");
    SceneObjectsRegistry<std::string> registry;
};

TEST_F(SceneObjectsRegistryTest, KeepsItemsInRegistrationOrderAndForgetsRemovedObjects) {
    // Registered as B, A, C, which differs from the creation order, so the list cannot pass by
    // following the objects.
    registry.Register(*b, "b");
    registry.Register(*a, "a");
    registry.Register(*c, "c");
    EXPECT_EQ(registry.items(), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(registry[*a], "a");

    registry.Remove(*a);
    EXPECT_FALSE(registry.Contains(*a));
    EXPECT_TRUE(registry.Contains(*b));
    EXPECT_EQ(registry.items(), (std::vector<std::string>{"b", "c"}));

    registry.Remove(*a); // no longer registered: nothing
    EXPECT_EQ(registry.items().size(), 2u);
}

TEST_F(SceneObjectsRegistryTest, RemoveDropsTheFirstEqualItemOnly) {
    registry.Register(*a, "same");
    registry.Register(*b, "same");
    registry.Register(*c, "other");
    // The list holds "same", "same", "other". Removing B takes out one "same", and A must still
    // find its own item afterwards.
    registry.Remove(*b);
    EXPECT_EQ(registry.items(), (std::vector<std::string>{"same", "other"}));
    EXPECT_TRUE(registry.Contains(*a));
    EXPECT_EQ(registry[*a], "same");
}

TEST_F(SceneObjectsRegistryTest, RegisteringTwiceFailsBeforeAnythingChanges) {
    registry.Register(*a, "first");
    // The refused call must leave both views alone: the list keeps one entry and A keeps "first".
    EXPECT_THROW(registry.Register(*a, "second"), std::invalid_argument);
    EXPECT_EQ(registry.items(), std::vector<std::string>{"first"});
    EXPECT_EQ(registry[*a], "first");
}

TEST_F(SceneObjectsRegistryTest, AnUnregisteredObjectHasNoItem) {
    EXPECT_FALSE(registry.Contains(*a));
    EXPECT_THROW(registry[*a], std::out_of_range);
}

} // namespace
} // namespace CoreUtils
