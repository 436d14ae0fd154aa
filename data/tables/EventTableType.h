#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame::MetagameTablesData::Events {

// The three tables of one event kind.
enum class EventTableType : std::int32_t {
    EventData = 0,
    MissionData = 1,
    RewardData = 2,
};

HALVO_ENUM(EventTableType, EventData, MissionData, RewardData)

} // namespace Metagame::MetagameTablesData::Events
