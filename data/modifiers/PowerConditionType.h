#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame::MetagameTablesData::Modifiers {

// Which side of its threshold an adaptive power row covers.
enum class PowerConditionType : std::int32_t {
    More = 0,
    Less = 1,
};

HALVO_ENUM(PowerConditionType, More, Less)

} // namespace Metagame::MetagameTablesData::Modifiers
