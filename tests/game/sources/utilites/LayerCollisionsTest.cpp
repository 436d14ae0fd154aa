/*
 * Checks the table of layer pairs that LayerCollisions::Apply writes into the physics engine's
 * global settings. The test first confirms the engine's default, applies the table, compares a
 * list of pairs in both directions, and then applies it again over a changed pair. Touch turns
 * layer names into engine indices for these checks.
 */
#include "game/sources/utilites/LayerCollisions.h"

#include "game/sources/utilites/PhysicsUtils.h"
#include "platform/physics2d/Physics2D.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

namespace Assets::Sources::Game::Utilites {
namespace {

// The engine stores which pairs are ignored, so the answer is negated: true means that the two
// layers collide.
bool Touch(GameLayer a, GameLayer b) {
    return !Engine::Physics2D::GetIgnoreLayerCollision(PhysicsUtils::GetLayer(a), PhysicsUtils::GetLayer(b));
}

TEST(LayerCollisionsTest, TheLevelsLayersTouchAsTheHeroEnemiesAndTriggersNeed) {
    Halvo::Testing::TestWorld world;
    // This pair must be off after Apply. Seeing it on first proves that Apply makes the
    // difference.
    ASSERT_TRUE(Touch(GameLayer::PlayerWeapon, GameLayer::Player)) << "the engine's default: everything touches";
    LayerCollisions::Apply();
    // One pair of layers, whether they should touch, and the reason, which is printed when a check
    // fails.
    struct Case {
        GameLayer a;
        GameLayer b;
        bool touch;
        const char* why;
    };
    const Case cases[] = {
        {GameLayer::Player, GameLayer::Default, true, "the finish, reward spheres and doors"},
        {GameLayer::PlayerFoot, GameLayer::Terrains, true, "the hero stands on the ground"},
        {GameLayer::PlayerHang, GameLayer::Hooks, true, "the hero catches hooks"},
        {GameLayer::PlayerWeapon, GameLayer::Enemies, true, "the sword hits enemies"},
        {GameLayer::EnemyWeapon, GameLayer::Player, true, "enemies hit the hero"},
        {GameLayer::Enemies, GameLayer::Default, true, "door zones count the enemies in them"},
        {GameLayer::PlayerWeapon, GameLayer::Player, false, "the sword never hits its hero"},
        {GameLayer::PlayerFoot, GameLayer::Enemies, false, "the hero does not stand on enemies"},
        {GameLayer::Enemies, GameLayer::Enemies, false, "enemies pass through each other"},
        {GameLayer::UnitObstacle, GameLayer::UnitObstacle, false, "unit obstacles start apart"},
        {GameLayer::EnemyWeapon, GameLayer::Enemies, false, "enemies never hit each other"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Touch(c.a, c.b), c.touch) << c.why;
        // A pair has no order, so swapping the layers must give the same answer.
        EXPECT_EQ(Touch(c.b, c.a), c.touch) << c.why << ", either way round";
    }

    // The hero's switch joins the unit obstacles; applying again starts over.
    Engine::Physics2D::IgnoreLayerCollision(PhysicsUtils::GetLayer(GameLayer::UnitObstacle),
                                            PhysicsUtils::GetLayer(GameLayer::UnitObstacle), false);
    // The pair was just allowed by hand, so Apply has to switch it off explicitly and cannot rely
    // on the engine's starting state.
    LayerCollisions::Apply();
    EXPECT_FALSE(Touch(GameLayer::UnitObstacle, GameLayer::UnitObstacle));
}

} // namespace
} // namespace Assets::Sources::Game::Utilites
