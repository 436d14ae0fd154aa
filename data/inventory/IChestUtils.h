#pragma once

#include "data/models/Price.h"

#include <cstdint>
#include <functional>

namespace Metagame::Chests {

// What the chest views use of the metagame's chest rules. The metagame core implements it; until it lands, tests
// stand in for it.
class IChestUtils {
public:
    using PriceAction = std::function<void(const Metagame::Price&)>;

    virtual ~IChestUtils() = default;

    // The speed-up price of a chest unlocking until `unlockedTicks` (floor of the minutes left times
    // `pricePerMinute`, in emeralds). While it has a currency it goes to `refreshAction` and `buyAction` and the
    // answer is the seconds until it next changes; once no time is left or the price is empty `closeAction` runs
    // and the answer is 0. Missing actions are skipped.
    virtual double PriceRefresh(std::int64_t unlockedTicks, float pricePerMinute, const PriceAction& refreshAction,
                                const PriceAction& buyAction, const std::function<void()>& closeAction) = 0;
};

} // namespace Metagame::Chests
