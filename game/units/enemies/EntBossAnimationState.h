#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Game::Units::Enemies::EntBoss {

// The Ent boss's animation states; the values are stored by its trees ("stateId") and animator.
enum class AnimationState : std::int32_t {
    Unknown = -1,
    Wait = 0,
    Appearance = 1,
    Idle = 2,
    Move = 5,
    AttackLeft_1 = 10,
    AttackLeft_2 = 20,
    AttackLeft_3 = 30,
    AttackRight_1 = 40,
    AttackRight_2 = 50,
    AttackRight_3 = 60,
    AttackLeft = 70,
    AttackRight = 80,
    AttackScream = 90,
    Reset = 900,
    Death = 1000
};
HALVO_ENUM(AnimationState, Unknown, Wait, Appearance, Idle, Move, AttackLeft_1, AttackLeft_2, AttackLeft_3,
           AttackRight_1, AttackRight_2, AttackRight_3, AttackLeft, AttackRight, AttackScream, Reset, Death)

} // namespace Game::Units::Enemies::EntBoss
