#pragma once

#include "platform/sdk/billing/PurchaseStatus.h"
#include "services/analytics/AnalyticsStoreProduct.h"
#include "services/analytics/IAnalyticsEvent.h"
#include "services/analytics/StoreType.h"

#include <string>

namespace Halvo::Analytics {

// The six "Purchase" parameters: "Id", "Currency", "Price" (decimal), "Receipt", "HasReceipt", "Payload".
IAnalyticsEvent& AddParam(IAnalyticsEvent& e, const AnalyticsStoreProduct& product, bool sendReceipt);
// The three "PurchaseFail" parameters: "Id", "Store", "PurchaseFailReason".
IAnalyticsEvent& AddParam(IAnalyticsEvent& e, const std::string& productId, StoreType store,
                          Engine::Sdk::Billing::PurchaseStatus status);
// The four "PurchaseRestore" parameters: "Id", "Currency", "Price" (float), "Store".
IAnalyticsEvent& AddStoreProduct(IAnalyticsEvent& e, const AnalyticsStoreProduct& product, StoreType store);

} // namespace Halvo::Analytics
