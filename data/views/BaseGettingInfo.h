#pragma once

#include "data/tables/PriceType.h"

namespace Metagame::Store {

// How a store product is obtained.
class BaseGettingInfo {
public:
    BaseGettingInfo() = default;
    explicit BaseGettingInfo(MetagameTablesData::PriceType priceType)
        : PriceType(priceType) {}
    virtual ~BaseGettingInfo() = default;

    MetagameTablesData::PriceType PriceType = MetagameTablesData::PriceType::CurrencyGems;
};

} // namespace Metagame::Store
