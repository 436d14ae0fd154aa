/*
 * Checks that the effects manager, on its first tick, turns its list of template transforms into
 * empty pools keyed by object name.
 */
#include "game/EffectsManager.h"

#include "platform/engine/SceneObject.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

namespace Game::Effects {
namespace {

TEST(EffectsManagerTest, StartsOneEmptyPoolPerTemplateName) {
    Halvo::Testing::TestWorld world;
    Engine::SceneObject* spark = Engine::SceneObject::Create("Spark");
    Engine::SceneObject* smoke = Engine::SceneObject::Create("Smoke");
    Engine::SceneObject* otherSpark = Engine::SceneObject::Create("Spark");
    Engine::SceneObject* gone = Engine::SceneObject::Create("Gone");
    auto* manager = Engine::SceneObject::Create("Effects")->AddComponent<EffectsManager>();
    manager->_prototips = {&spark->transform(), &smoke->transform(), &gone->transform(), &otherSpark->transform()};
    // Destroyed after it was listed, so the manager starts with a dead entry among its templates.
    Engine::Object::DestroyImmediate(gone);
    EXPECT_TRUE(manager->itemPools().empty()) << "until it starts";

    world.Tick();
    // Four entries give two pools: both objects named "Spark" share one, and the destroyed one
    // gets none.
    ASSERT_EQ(manager->itemPools().size(), 2u);
    EXPECT_TRUE(manager->itemPools().contains("Spark"));
    EXPECT_TRUE(manager->itemPools().contains("Smoke"));
    EXPECT_TRUE(manager->itemPools().at("Spark")->GetActiveItems().empty());
}

} // namespace
} // namespace Game::Effects
