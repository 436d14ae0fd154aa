#pragma once

#include "platform/runtime/Enum.h"

namespace Assets::Sources::Game::Utilites {

// The game's physics layers. Each member's name is the name of an engine layer; PhysicsUtils::GetLayer gives its
// index, so that filters and collision switches never hard-code one.
enum class GameLayer {
    Default = 0,
    Destructibles = 1,
    Terrains = 2,
    Player = 3,
    PlayerFoot = 4,
    Platforms = 5,
    Enemies = 6,
    Traps = 7,
    ThrowTraps = 8,
    UnitObstacle = 9,
    EnemyWeapon = 10,
    Hooks = 11,
    PlayerHang = 12,
    PlayerWeapon = 13,
    // The size of the table, not a layer.
    Count = 14,
};

HALVO_ENUM(GameLayer, Default, Destructibles, Terrains, Player, PlayerFoot, Platforms, Enemies, Traps, ThrowTraps,
           UnitObstacle, EnemyWeapon, Hooks, PlayerHang, PlayerWeapon, Count)

} // namespace Assets::Sources::Game::Utilites
