#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Game::Player {

// The animation id each hero state writes into the animator's "stateId" parameter. The super attack plays
// through the Attack animation state, chosen by the animator's "index".
enum class PlayerStateId : std::int32_t {
    Unknown = 0,
    Idle = 1,
    Move = 10,
    Attack = 20,
    Jump = 30,
    Fall = 40,
    FastFall = 45,
    SlideOnWall = 50,
    Beam = 60,
    BeamMove = 70,
    Hang = 80,
    Use = 90,
    Death = 110,
    ReceiveDamage = 120,
    Stun = 130,
    Roll = 160,
    RunAttack = 170,
    Revive = 180,
};
HALVO_ENUM(PlayerStateId, Unknown, Idle, Move, Attack, Jump, Fall, FastFall, SlideOnWall, Beam, BeamMove, Hang, Use,
           Death, ReceiveDamage, Stun, Roll, RunAttack, Revive)

} // namespace Game::Player
