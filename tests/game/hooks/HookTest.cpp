/*
 * Reads a hook template from JSON, instantiates it and checks that the enum value and the point
 * references arrive in the clone.
 */
#include "game/hooks/Hook.h"
#include "game/hooks/Registration.h"

#include "platform/engine/Object.h"
#include "platform/engine/Template.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

namespace Game::Hooks {
namespace {

TEST(HookTest, ALevelFileSetsTheSideAndTheReachPoints) {
    Halvo::Testing::TestWorld world;
    RegisterTypes();
    // The refs run 2, 1, against the order of the children, so Points must follow the field:
    // Bottom first, then Top. The number 2 in Type must read as DoubleSide.
    auto read = Engine::Template::Read(R"({"objects": [{"name": "Hook", "layer": 11, "children": [
      {"name": "Top", "id": 1}, {"name": "Bottom", "id": 2}],
      "components": [{"type": "Hook", "fields": {"Type": 2, "Points": [{"ref": 2}, {"ref": 1}]}}]}]})",
                                       "Hook.prefab.json");
    ASSERT_TRUE(read.Ok()) << read.message();
    Engine::SceneObject* object = Engine::Object::Instantiate(read.value().get());
    ASSERT_NE(object, nullptr);
    const Hook* hook = object->GetComponent<Hook>();
    ASSERT_NE(hook, nullptr);
    EXPECT_EQ(hook->Type, HookType::DoubleSide);
    // Fatal on a mismatch, because the lines below index both points.
    ASSERT_EQ(hook->Points.size(), 2u);
    EXPECT_EQ(hook->Points[0]->name(), "Bottom");
    EXPECT_EQ(hook->Points[1]->name(), "Top");
    EXPECT_EQ(hook->Points[0]->parent(), &object->transform()) << "the clone's points are its own children";
}

} // namespace
} // namespace Game::Hooks
