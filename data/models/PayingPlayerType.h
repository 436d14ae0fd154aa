#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame {

// Whether the player has ever bought something for real money. Saved by value.
enum class PayingPlayerType : std::int32_t {
    Free = 0,
    Paid = 1,
};

HALVO_ENUM(PayingPlayerType, Free, Paid)

} // namespace Metagame
