#pragma once

#include "platform/runtime/Decimal.h"

#include <string>

namespace Halvo::Analytics {

// What the store integration passes for a purchased product.
struct AnalyticsStoreProduct {
    std::string id;
    std::string isoCurrencyCode;
    Runtime::Decimal localizedPrice;
    std::string localizedPriceString; // the price as shown to the player
    std::string receipt;
    std::string payload;
};

} // namespace Halvo::Analytics
