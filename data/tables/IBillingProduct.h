#pragma once

#include "platform/runtime/Decimal.h"

#include <string>

namespace Metagame {

// A product as the platform's in-app store lists it: the id of its definition and the price of its metadata. The
// store service implements it; until that service exists, tests stand in for it.
class IBillingProduct {
public:
    virtual ~IBillingProduct() = default;

    virtual const std::string& definitionId() const = 0;
    virtual const std::string& isoCurrencyCode() const = 0;
    virtual const std::string& localizedPriceString() const = 0;
    virtual Runtime::Decimal localizedPrice() const = 0;
};

} // namespace Metagame
