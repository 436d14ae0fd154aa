#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Game::Units {

// The answer of a receiver's intake; HealthController gives only Recieve, Block and Ignore.
enum class RecieveDamageType : std::int32_t { Recieve = 0, Block = 1, Ignore = 2, Miss = 3, Unknown = 4 };
HALVO_ENUM(RecieveDamageType, Recieve, Block, Ignore, Miss, Unknown)

} // namespace Game::Units
