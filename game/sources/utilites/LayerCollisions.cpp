/*
 * Turns a short list of layer pairs into the physics engine's full collision matrix. Touching
 * holds the pairs by game layer, and Apply clears the matrix and then switches on each listed
 * pair, using PhysicsUtils for the engine's indices.
 */
#include "game/sources/utilites/LayerCollisions.h"

#include "game/sources/utilites/PhysicsUtils.h"
#include "platform/physics2d/LayerMask.h"
#include "platform/physics2d/Physics2D.h"

namespace Assets::Sources::Game::Utilites {

const std::vector<std::pair<GameLayer, GameLayer>>& LayerCollisions::Touching() {
    using L = GameLayer;
    // Each pair is listed once, in one order. A layer in no pair, such as UnitObstacle, touches
    // nothing after Apply.
    static const std::vector<std::pair<GameLayer, GameLayer>> touching = {
        {L::Default, L::Default},      {L::Default, L::Player},
        {L::Default, L::Enemies},      {L::Terrains, L::Player},
        {L::Terrains, L::PlayerFoot},  {L::Terrains, L::PlayerHang},
        {L::Terrains, L::Enemies},     {L::Terrains, L::Destructibles},
        {L::Terrains, L::ThrowTraps},  {L::Platforms, L::Player},
        {L::Platforms, L::PlayerFoot}, {L::Platforms, L::PlayerHang},
        {L::Platforms, L::Enemies},    {L::Hooks, L::PlayerHang},
        {L::Player, L::Enemies},       {L::Player, L::Traps},
        {L::Player, L::EnemyWeapon},   {L::Player, L::Destructibles},
        {L::PlayerWeapon, L::Enemies}, {L::PlayerWeapon, L::Destructibles},
    };
    return touching;
}

void LayerCollisions::Apply() {
    // Clearing every engine layer first means that unlisted pairs end up off whatever the matrix
    // held before.
    for (int layer = 0; layer < Engine::Physics2D::LayerMask::kLayerCount; ++layer)
        Engine::Physics2D::SetLayerCollisionMask(layer, 0);
    // Passing false stops ignoring the pair, which makes it collide.
    for (const auto& [a, b] : Touching())
        Engine::Physics2D::IgnoreLayerCollision(PhysicsUtils::GetLayer(a), PhysicsUtils::GetLayer(b), false);
}

} // namespace Assets::Sources::Game::Utilites
