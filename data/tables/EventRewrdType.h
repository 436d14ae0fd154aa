/*
 * Tags an event reward as currency or chest, one value for each EventRewardData subclass.
 */
#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame::MetagameTablesData::Events {

enum class EventRewrdType : std::int32_t {
    CurrancyReward = 0,
    ChestReward = 1,
};

HALVO_ENUM(EventRewrdType, CurrancyReward, ChestReward)

} // namespace Metagame::MetagameTablesData::Events
