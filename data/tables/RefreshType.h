#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame::MetagameTablesData::Quests {

// When a quest section's quests are renewed.
enum class RefreshType : std::int32_t {
    Never = 0,
    Daily = 1,
    Weekly = 2,
    Calendar = 3,
    Unknown = 4,
};

HALVO_ENUM(RefreshType, Never, Daily, Weekly, Calendar, Unknown)

} // namespace Metagame::MetagameTablesData::Quests
