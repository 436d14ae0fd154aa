#pragma once

#include "data/tables/IBillingProduct.h"
#include "data/tables/PriceState.h"
#include "platform/runtime/Decimal.h"

#include <string>

namespace Metagame {

// The display price of one store product.
class PriceInfo {
public:
    // The product's own price: Valid.
    explicit PriceInfo(const IBillingProduct& product);
    // No price to show: amount 0, text "0", no currency code.
    explicit PriceInfo(Metagame::PriceState state);

    Metagame::PriceState PriceState;
    std::string LocalizedPrice;
    Runtime::Decimal Price;
    std::string IsoCurrencyCode;
};

} // namespace Metagame
