#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Game::Units::Enemies {

// The animation state a tree asks for ("stateId"); trees and animators store the numbers.
enum class AnimationState : std::int32_t {
    Idle = 1,
    Walk = 10,
    Run = 20,
    Attack = 30,
    AgressiveIdle = 40,
    Hitted = 50,
    RangeAttack = 60,
    SuperAttack = 70,
    Death = 100,
};
HALVO_ENUM(AnimationState, Idle, Walk, Run, Attack, AgressiveIdle, Hitted, RangeAttack, SuperAttack, Death)

// Decides the damage-zone test: a fighter's box or a shooter's sight radius.
enum class EnemyAttackerType : std::int32_t { Fighter = 0, RangeAttacker = 1 };
HALVO_ENUM(EnemyAttackerType, Fighter, RangeAttacker)

// What an enemy reports to its ticket helper when an attack starts, and asks of it before a super attack.
enum class EnemyAttackType : std::int32_t { CummonAttack = 0, BunnyCommonAttack = 1, BunnySuperAttack = 2 };
HALVO_ENUM(EnemyAttackType, CummonAttack, BunnyCommonAttack, BunnySuperAttack)

} // namespace Game::Units::Enemies
