#pragma once

#include "data/tables/IBillingProduct.h"
#include "data/views/BaseRefreshInfo.h"

#include <functional>
#include <memory>
#include <string>

namespace Metagame {

// The event's premium access offer: the store's product (none offline or when the store lists none), the event's
// last day as the table writes it, the purchase and a retry through the connectivity check.
class PremiumAccessInfo : public BaseRefreshInfo {
public:
    std::shared_ptr<const IBillingProduct> Product;
    std::string Date;
    // Buys the access; the callback runs once it is bought.
    std::function<void(std::function<void()>)> TryBuy;
    std::function<void()> Refresh;
};

} // namespace Metagame
