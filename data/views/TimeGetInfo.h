#pragma once

#include "data/views/BaseGettingInfo.h"

#include <cstdint>

namespace Metagame::Store {

// A product that is free after a timer.
class TimeGetInfo : public BaseGettingInfo {
public:
    explicit TimeGetInfo(std::int64_t nextRefreshTicks = 0)
        : BaseGettingInfo(MetagameTablesData::PriceType::Time)
        , NextRefreshTicks(nextRefreshTicks) {}

    // Game-clock ticks at which the product becomes free again.
    std::int64_t NextRefreshTicks;
};

} // namespace Metagame::Store
