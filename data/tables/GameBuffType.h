#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame::MetagameTablesData {

// The perks a subscription grants.
enum class GameBuffType : std::int32_t {
    FastChests = 0,
    FastRaids = 1,
    BigBag = 2,
    DailyGift = 3,
    StopAdvertising = 4,
};

HALVO_ENUM(GameBuffType, FastChests, FastRaids, BigBag, DailyGift, StopAdvertising)

// The parameters of a perk row, named by their member names in its cell.
enum class GameBuffParamType : std::int32_t {
    Unknown = 0,
    Speed = 1,
    Limit = 2,
    Emerald = 3,
};

HALVO_ENUM(GameBuffParamType, Unknown, Speed, Limit, Emerald)

} // namespace Metagame::MetagameTablesData
