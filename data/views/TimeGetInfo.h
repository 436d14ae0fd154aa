#pragma once

#include "data/views/BaseGettingInfo.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace Metagame::Store {

// A product that is free after a timer.
class TimeGetInfo : public BaseGettingInfo {
public:
    explicit TimeGetInfo(std::int64_t nextRefreshTicks = 0, std::function<void()> takeAction = {})
        : BaseGettingInfo(MetagameTablesData::PriceType::Time)
        , NextRefreshTicks(nextRefreshTicks)
        , TakeAction(std::move(takeAction)) {}

    void GetItem() override {
        if (TakeAction)
            TakeAction();
    }
    void Refresh(IStoreProductProvider& provider) override;

    // Game-clock ticks at which the product becomes free again.
    std::int64_t NextRefreshTicks;
    std::function<void()> TakeAction;
};

} // namespace Metagame::Store
