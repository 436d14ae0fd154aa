#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame {

// Whether an item amount change gave the player something or took it. Saved by value.
enum class ChangeType : std::int32_t {
    Earn = 0,
    Spend = 1,
};

HALVO_ENUM(ChangeType, Earn, Spend)

} // namespace Metagame
