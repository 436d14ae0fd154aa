/*
 * Tests two ways of moving a set of sprite renderers in the drawing order. SetBaseOrder works on
 * an installer that was told its base renderer: the base gets the new order and the others under
 * the root keep their distance from it, inactive ones included. The static
 * SetSortingOrderFromObject needs no installer: it adds another renderer's order, copies its
 * sorting layer and passes over inactive objects.
 */
#include "game/utilites/BaseOrderInstaller.h"

#include "platform/engine/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Log.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

namespace Game::Utilites {
namespace {

Engine::Render::SpriteRenderer* Sprite(Engine::SceneObject* object, int order) {
    auto* renderer = object->AddComponent<Engine::Render::SpriteRenderer>();
    renderer->SetSortingOrder(order);
    return renderer;
}

// A hero look: the base renderer on the root at 10, a weapon above it at 12, a shadow below at 9, and an
// effect on an inactive child at 15.
class BaseOrderInstallerTest : public ::testing::Test {
protected:
    // No base renderer is set here, so a test that wants SetBaseOrder to work must call
    // SetBaseRenderer first.
    BaseOrderInstallerTest() {
        root = Engine::SceneObject::Create("Look");
        base = Sprite(root, 10);
        weapon = Sprite(Engine::SceneObject::Create("Weapon", root), 12);
        shadow = Sprite(Engine::SceneObject::Create("Shadow", root), 9);
        Engine::SceneObject* hidden = Engine::SceneObject::Create("Effect", root);
        hidden->SetActive(false);
        effect = Sprite(hidden, 15);
        installer = root->AddComponent<BaseOrderInstaller>();
    }

    Halvo::Testing::TestWorld world;
    Engine::SceneObject* root = nullptr;
    Engine::Render::SpriteRenderer* base = nullptr;
    Engine::Render::SpriteRenderer* weapon = nullptr;
    Engine::Render::SpriteRenderer* shadow = nullptr;
    Engine::Render::SpriteRenderer* effect = nullptr;
    BaseOrderInstaller* installer = nullptr;
};

TEST_F(BaseOrderInstallerTest, SetBaseOrderMovesEveryRendererWithItsOffset) {
    installer->SetBaseRenderer(base);
    installer->SetBaseOrder(20);
    EXPECT_EQ(base->sortingOrder(), 20);
    EXPECT_EQ(weapon->sortingOrder(), 22);
    EXPECT_EQ(shadow->sortingOrder(), 19);
    EXPECT_EQ(effect->sortingOrder(), 25) << "renderers on inactive objects move too";
    // The offsets hold through a second move and below zero: -5 + 2 = -3 for the weapon.
    installer->SetBaseOrder(-5);
    EXPECT_EQ(weapon->sortingOrder(), -3);
}

TEST_F(BaseOrderInstallerTest, WithoutABaseRendererNothingMoves) {
    Runtime::LogCapture log;
    installer->SetBaseOrder(20);
    EXPECT_EQ(base->sortingOrder(), 10);
    EXPECT_EQ(weapon->sortingOrder(), 12);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "no base renderer"));
}

TEST_F(BaseOrderInstallerTest, SortingFromAnObjectDrawsTheActiveRenderersInTheBasesSorting) {
    Engine::SceneObject* heroLook = Engine::SceneObject::Create("Hero");
    auto* heroBase = Sprite(heroLook, 30);
    heroBase->SetSortingLayerID(4);

    // The hero's 30 is added to the own order of each active renderer, 10 + 30 = 40 and 12 + 30 =
    // 42, rather than putting the base at 30.
    BaseOrderInstaller::SetSortingOrderFromObject(heroBase, &root->transform());
    EXPECT_EQ(base->sortingOrder(), 40);
    EXPECT_EQ(weapon->sortingOrder(), 42);
    EXPECT_EQ(weapon->sortingLayerID(), 4);
    EXPECT_EQ(effect->sortingOrder(), 15) << "renderers on inactive objects are left alone";
    EXPECT_EQ(effect->sortingLayerID(), 0);

    // A null on either side changes nothing; adding 30 a second time would have left the base at
    // 70.
    BaseOrderInstaller::SetSortingOrderFromObject(nullptr, &root->transform());
    BaseOrderInstaller::SetSortingOrderFromObject(heroBase, nullptr);
    EXPECT_EQ(base->sortingOrder(), 40);
}

} // namespace
} // namespace Game::Utilites
