/*
 * Holds the event and parameter names that the billing code writes and BillingEventsInvoker looks
 * up, so both sides use the same text.
 */
#pragma once

#include <string_view>

namespace Halvo::Analytics {

struct BillingAnalyticEvents {
    static constexpr std::string_view purchase = "Purchase";
    static constexpr std::string_view internalRevenue = "InternalRevenue";
    static constexpr std::string_view purchaseFail = "PurchaseFail";
    static constexpr std::string_view purchaseRestore = "PurchaseRestore";
    static constexpr std::string_view restoreFail = "RestoreFail";
};

struct BillingParameters {
    static constexpr std::string_view id = "Id";
    static constexpr std::string_view price = "Price";
    static constexpr std::string_view currency = "Currency";
    static constexpr std::string_view receipt = "Receipt";
    // The text differs from the constant's name. The value is the caller's choice to send the
    // receipt, so it can be false while "Receipt" itself is filled.
    static constexpr std::string_view sendReceipt = "HasReceipt";
    static constexpr std::string_view payload = "Payload";
    static constexpr std::string_view store = "Store";
    static constexpr std::string_view purchaseFailReason = "PurchaseFailReason";
    static constexpr std::string_view location = "Location";
    static constexpr std::string_view restoreFailReason = "RestoreFailReason";
};

} // namespace Halvo::Analytics
