#pragma once

#include "data/tables/PriceType.h"

namespace Metagame::Store {

class IStoreProductProvider;

// How a store product is obtained.
class BaseGettingInfo {
public:
    BaseGettingInfo() = default;
    explicit BaseGettingInfo(MetagameTablesData::PriceType priceType)
        : PriceType(priceType) {}
    virtual ~BaseGettingInfo() = default;

    // The window's buy or take button.
    virtual void GetItem() {}
    // Reloads what the store may have changed since the record was made.
    virtual void Refresh(IStoreProductProvider&) {}

    MetagameTablesData::PriceType PriceType = MetagameTablesData::PriceType::CurrencyGems;
};

} // namespace Metagame::Store
