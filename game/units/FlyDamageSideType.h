#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Game::Units {

// Side of the target from which a change came: Left means the attacker stands to the target's left. Back is
// undetermined; a receiver with a profile transform resolves it from its facing.
enum class FlyDamageSideType : std::int32_t { Left = 0, Right = 1, Back = 2 };
HALVO_ENUM(FlyDamageSideType, Left, Right, Back)

} // namespace Game::Units
