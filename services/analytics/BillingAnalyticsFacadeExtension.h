#pragma once

#include "platform/sdk/billing/PurchaseStatus.h"
#include "services/analytics/AnalyticsStoreProduct.h"
#include "services/analytics/IAnalyticsFacade.h"
#include "services/analytics/StoreType.h"

#include <string>

namespace Halvo::Analytics {

// "Purchase" (to purchase-capable adapters, release builds only by default), then "InternalRevenue" (plain, with
// the price as shown) in the same frame.
void ReportPurchase(IAnalyticsFacade& facade, const AnalyticsStoreProduct& product, StoreType store, bool sendReceipt);
void ReportPurchaseFail(IAnalyticsFacade& facade, const std::string& productId, StoreType store,
                        Engine::Sdk::Billing::PurchaseStatus status);
void ReportRestore(IAnalyticsFacade& facade, const AnalyticsStoreProduct& product, StoreType store);

} // namespace Halvo::Analytics
