/*
 * Builds a display price by value from a store product, or as a zero amount with a given state.
 */
#include "data/tables/PriceInfo.h"

namespace Metagame {

PriceInfo::PriceInfo(const IBillingProduct& product)
    : PriceState(Metagame::PriceState::Valid)
    , LocalizedPrice(product.localizedPriceString())
    , Price(product.localizedPrice())
    , IsoCurrencyCode(product.isoCurrencyCode()) {}

// The enum needs its namespace here because the member PriceState hides it inside the class.
PriceInfo::PriceInfo(Metagame::PriceState state)
    : PriceState(state)
    , LocalizedPrice("0") {}

} // namespace Metagame
