/*
 * Pairs a price with a callback, so GetItem can start the purchase without knowing who carries it
 * out.
 */
#pragma once

#include "data/models/Price.h"
#include "data/views/BaseGettingInfo.h"

#include <functional>
#include <utility>

namespace Metagame::Store {

// A product bought for a currency price.
class CurrencyBuyInfo : public BaseGettingInfo {
public:
    CurrencyBuyInfo(Metagame::Price price, std::function<void(const Metagame::Price&)> buyAction)
        : BaseGettingInfo(MetagameTablesData::PriceType::CurrencyGems)
        , Price(std::move(price))
        , BuyAction(std::move(buyAction)) {}

    void GetItem() override {
        // Calling an empty std::function throws, so without an action GetItem does nothing.
        if (BuyAction)
            BuyAction(Price);
    }

    Metagame::Price Price;
    std::function<void(const Metagame::Price&)> BuyAction;
};

} // namespace Metagame::Store
