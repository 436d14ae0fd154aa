#pragma once

#include "platform/runtime/Decimal.h"
#include "platform/sdk/billing/BillingSubscriptionStatus.h"

#include <string>

namespace Metagame {

// A product as the platform's in-app store lists it: the id of its definition, the price of its metadata and, for
// subscriptions, their state. The store facade of the global data root lists the service's products through it.
class IBillingProduct {
public:
    virtual ~IBillingProduct() = default;

    virtual const std::string& definitionId() const = 0;
    virtual const std::string& isoCurrencyCode() const = 0;
    virtual const std::string& localizedPriceString() const = 0;
    virtual Runtime::Decimal localizedPrice() const = 0;
    // None for products that are no subscriptions.
    virtual Engine::Sdk::Billing::SubscriptionInfo subscriptionInfo() const { return {}; }
};

} // namespace Metagame
