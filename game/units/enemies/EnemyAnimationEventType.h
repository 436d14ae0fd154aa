#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Game::Units::Enemies::SuperAttack {

// The numbered phase events animator states send to an attack's logic (bunny jumps, boss attacks); animators store
// the numbers.
enum class EnemyAnimationEventType : std::int32_t {
    Phase_1 = 0,
    Phase_2 = 1,
    Phase_3 = 2,
    Phase_4 = 3,
    Phase_5 = 4,
    Phase_6 = 5,
    Phase_7 = 6,
    Phase_8 = 7,
};
HALVO_ENUM(EnemyAnimationEventType, Phase_1, Phase_2, Phase_3, Phase_4, Phase_5, Phase_6, Phase_7, Phase_8)

// When a state's sender sends its event: on entering the state (at once or after a delay) or on leaving it.
enum class SendPhaseType : std::int32_t { Unknown = 0, Start = 1, End = 2 };
HALVO_ENUM(SendPhaseType, Unknown, Start, End)

} // namespace Game::Units::Enemies::SuperAttack
