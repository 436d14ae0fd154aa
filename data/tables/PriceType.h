#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame::MetagameTablesData {

// How a store product is paid: its price is gems, a waiting time or a real-money purchase. Tables store the
// integers: never renumber.
enum class PriceType : std::int32_t {
    CurrencyGems = 0,
    Time = 1,
    InApp = 2,
};

HALVO_ENUM(PriceType, CurrencyGems, Time, InApp)

} // namespace Metagame::MetagameTablesData
