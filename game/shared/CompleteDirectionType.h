#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Game {

// Which exit button the win window offers.
enum class CompleteDirectionType : std::int32_t {
    ToMap = 0,
    ToEvent = 1,
    ToTournament = 2,
};
HALVO_ENUM(CompleteDirectionType, ToMap, ToEvent, ToTournament)

} // namespace Game
