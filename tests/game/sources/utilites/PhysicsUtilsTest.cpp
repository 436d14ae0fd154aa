/*
 * Checks the two jobs of PhysicsUtils: turning a GameLayer into the engine's layer index, and
 * converting vectors between two and three dimensions. The layer test covers 14 layers, comparing
 * each with a fixed index and with the engine's own lookup by name.
 */
#include "game/sources/utilites/PhysicsUtils.h"

#include "platform/physics2d/LayerMask.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Assets::Sources::Game::Utilites {
namespace {

TEST(PhysicsUtilsTest, EachGameLayerIsTheEngineLayerOfTheSameName) {
    struct Case {
        GameLayer layer;
        const char* engineName;
        int index;
    };
    const Case cases[] = {
        {GameLayer::Default, "Default", 0},          {GameLayer::Destructibles, "Destructibles", 1},
        {GameLayer::Terrains, "Terrains", 2},        {GameLayer::Player, "Player", 3},
        {GameLayer::PlayerFoot, "PlayerFoot", 4},    {GameLayer::Platforms, "Platforms", 5},
        {GameLayer::Enemies, "Enemies", 6},          {GameLayer::Traps, "Traps", 7},
        {GameLayer::ThrowTraps, "ThrowTraps", 8},    {GameLayer::UnitObstacle, "UnitObstacle", 9},
        {GameLayer::EnemyWeapon, "EnemyWeapon", 10}, {GameLayer::Hooks, "Hooks", 11},
        {GameLayer::PlayerHang, "PlayerHang", 12},   {GameLayer::PlayerWeapon, "PlayerWeapon", 13},
    };
    // The fixed number catches a renumbered layer; the lookup by name catches an enum that no
    // longer matches the engine's table.
    for (const Case& c : cases) {
        EXPECT_EQ(PhysicsUtils::GetLayer(c.layer), c.index) << c.engineName;
        EXPECT_EQ(PhysicsUtils::GetLayer(c.layer), Engine::Physics2D::LayerMask::NameToLayer(c.engineName));
    }
    EXPECT_EQ(PhysicsUtils::GetLayer(GameLayer::Hooks), 11) << "asked again, from the kept table";
}

// Tries the values just outside both ends of the enum: Count, one past the last layer, and -1.
// Both must throw instead of reading outside the table.
TEST(PhysicsUtilsTest, TheTableSizeIsNotALayer) {
    EXPECT_THROW(PhysicsUtils::GetLayer(GameLayer::Count), std::out_of_range);
    EXPECT_THROW(PhysicsUtils::GetLayer(static_cast<GameLayer>(-1)), std::out_of_range);
}

// Going to two dimensions drops z, here 7, without changing x or y; going back fills in 0.
TEST(PhysicsUtilsTest, VectorsDropOrGainZ) {
    EXPECT_EQ(PhysicsUtils::Vec3ToVec2({1.5f, -2.0f, 7.0f}), Engine::Vector2(1.5f, -2.0f));
    EXPECT_EQ(PhysicsUtils::Vec2ToVec3({1.5f, -2.0f}), Engine::Vector3(1.5f, -2.0f, 0.0f));
}

} // namespace
} // namespace Assets::Sources::Game::Utilites
