/*
 * Brings two kinds of store product to the same price record. The fields are filled by position,
 * and the first two are both strings, so reordering them in the struct would still compile and
 * swap their contents.
 */
#include "metagame/offers/FormatIapArgs.h"

#include "data/tables/IBillingProduct.h"
#include "platform/sdk/billing/BillingProduct.h"

namespace Metagame {

namespace Offers::FormatIapArgsExtension {

FormatIapArgs ToFormatIapArgs(const Engine::Sdk::Billing::BillingProduct& product) {
    return {product.MetaData.IsoCurrencyCode, product.MetaData.LocalizedPriceString, product.MetaData.LocalizedPrice};
}

} // namespace Offers::FormatIapArgsExtension

Offers::FormatIapArgs ToFormatIapArgs(const IBillingProduct& product) {
    return {product.isoCurrencyCode(), product.localizedPriceString(), product.localizedPrice()};
}

} // namespace Metagame
