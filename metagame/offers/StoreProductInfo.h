#pragma once

#include "platform/sdk/billing/BillingProductType.h"

#include <string>

namespace Metagame::Offers {

// One product definition as the store service takes it: the store-independent id, its ids in the two stores and
// its kind.
struct StoreProductInfo {
    std::string id;
    std::string appstoreId;
    std::string googlePlayId;
    Engine::Sdk::Billing::BillingProductType productType = Engine::Sdk::Billing::BillingProductType::Consumable;

    bool operator==(const StoreProductInfo&) const = default;
};

} // namespace Metagame::Offers
