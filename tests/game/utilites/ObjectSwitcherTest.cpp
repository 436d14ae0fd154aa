/*
 * Loads a room from template text and checks which of its objects an ObjectSwitcher has turned on
 * or off by the time Place returns.
 */
#include "LevelScene.h"

#include "game/utilites/ObjectSwitcher.h"

#include <gtest/gtest.h>

namespace Game::Utilites::Testing {
namespace {

using ObjectSwitcherTest = LevelScene;

TEST_F(ObjectSwitcherTest, SetsTheStartStateOfItsObjectsWhenItWakes) {
    // The null entry sits before Both in the enable list, so a null must be skipped without ending
    // the pass.
    Engine::SceneObject* room = Place(R"({"objects": [{"name": "Room", "children": [
      {"name": "Door", "id": 1},
      {"name": "Wall", "id": 2, "active": false},
      {"name": "Torch", "id": 3, "active": false},
      {"name": "Both", "id": 4},
      {"name": "Switcher", "components": [{"type": "ObjectSwitcher", "fields": {
        "_enableObjects": [{"ref": 2}, {"ref": 3}, null, {"ref": 4}],
        "_disableObjects": [{"ref": 1}, {"ref": 4}]}}]}]}]})");
    ASSERT_NE(room, nullptr);
    // Find has to see inactive children as well, since Door and Both are already off when they are
    // looked up.
    auto active = [room](const char* name) { return room->transform().Find(name)->sceneObject().activeSelf(); };
    EXPECT_FALSE(active("Door"));
    EXPECT_TRUE(active("Wall"));
    EXPECT_TRUE(active("Torch"));
    EXPECT_FALSE(active("Both")) << "enabled first, then disabled";
}

} // namespace
} // namespace Game::Utilites::Testing
