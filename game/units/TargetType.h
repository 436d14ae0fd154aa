#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Game::Units {

// How a unit treats its target: abilities and debuffs switch it, the enemies' trees read it.
enum class TargetType : std::int32_t { Default = 0, Peace = 1, Fear = 2, Stone = 3 };
HALVO_ENUM(TargetType, Default, Peace, Fear, Stone)

} // namespace Game::Units
