#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Game::Units::Enemies {

// An ordinary enemy's animation states; the values are stored by trees ("stateId") and animators.
enum class AnimationState : std::int32_t {
    Idle = 1,
    Walk = 10,
    Run = 20,
    Attack = 30,
    AgressiveIdle = 40,
    Hitted = 50,
    RangeAttack = 60,
    SuperAttack = 70,
    Death = 100
};
HALVO_ENUM(AnimationState, Idle, Walk, Run, Attack, AgressiveIdle, Hitted, RangeAttack, SuperAttack, Death)

} // namespace Game::Units::Enemies
