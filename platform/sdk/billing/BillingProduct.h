#pragma once

#include "platform/runtime/Decimal.h"
#include "platform/sdk/billing/BillingProductType.h"
#include "platform/sdk/billing/BillingSubscriptionStatus.h"

#include <string>

namespace Engine::Sdk::Billing {

// One product as the store lists it after an initialisation.
struct BillingProduct {
    struct ProductDefinition {
        // The store's product id, as the game's tables name it.
        std::string id;
        BillingProductType type = BillingProductType::None;
    };
    struct ProductMetaData {
        std::string IsoCurrencyCode;
        Runtime::Decimal LocalizedPrice;
        // The price as the store shows it ("149,00 ₽").
        std::string LocalizedPriceString;
    };

    ProductDefinition Definition;
    ProductMetaData MetaData;
    // None for products that are no subscriptions.
    SubscriptionInfo Subscription;
};

} // namespace Engine::Sdk::Billing
