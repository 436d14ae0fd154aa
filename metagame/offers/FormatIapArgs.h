#pragma once

#include "platform/runtime/Decimal.h"

#include <string>

namespace Engine::Sdk::Billing {
struct BillingProduct;
}

namespace Metagame {

class IBillingProduct;

namespace Offers {

// What a price label is made from: the store's currency code, its own price text and the price as a number.
struct FormatIapArgs {
    std::string isoCurrencyCode;
    // As the store shows it ("149,00 ₽").
    std::string localizedPriceString;
    Runtime::Decimal localizedPrice;
};

namespace FormatIapArgsExtension {
// From the platform's own product record.
FormatIapArgs ToFormatIapArgs(const Engine::Sdk::Billing::BillingProduct& product);
} // namespace FormatIapArgsExtension

} // namespace Offers

// From the metadata of a product the store facade lists.
Offers::FormatIapArgs ToFormatIapArgs(const IBillingProduct& product);

} // namespace Metagame
