#pragma once

#include "platform/runtime/Decimal.h"

#include <optional>
#include <string>

namespace Halvo::Analytics {

// A completed purchase, as purchase-capable adapters receive it. The invoker refills one record per purchase:
// an adapter that needs it later keeps a copy.
struct AnalyticsBillingProduct {
    std::string id;
    Runtime::Decimal price;
    std::string currency;
    std::optional<std::string> receipt;
    std::optional<std::string> location; // never filled
    bool sendReceipt = false;
    std::optional<std::string> payload;
};

} // namespace Halvo::Analytics
