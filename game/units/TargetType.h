#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Game::Units {

// How a unit treats its target under the debuffs and abilities: Default sees and fights, Peace and Stone see
// nothing, Fear keeps its sight.
enum class TargetType : std::int32_t { Default = 0, Peace = 1, Fear = 2, Stone = 3 };
HALVO_ENUM(TargetType, Default, Peace, Fear, Stone)

} // namespace Game::Units
