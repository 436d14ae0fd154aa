/*
 * Reports store outcomes as named billing events: each function asks the facade for a new event
 * and fills it at once. With AnalyticsFacade the event is already queued by then and goes out at a
 * later Update.
 */
#include "services/analytics/BillingAnalyticsFacadeExtension.h"

#include "services/analytics/BillingAnalyticEvents.h"
#include "services/analytics/BillingIAnalyticsEventExtension.h"

namespace Halvo::Analytics {

void ReportPurchase(IAnalyticsFacade& facade, const AnalyticsStoreProduct& product, StoreType store, bool sendReceipt) {
    AddParam(*facade.Report(std::string(BillingAnalyticEvents::purchase)), product, sendReceipt);
    // The other name and the price as text keep BillingEventsInvoker from claiming this event, so
    // it still goes out when that invoker is inactive.
    facade.Report(std::string(BillingAnalyticEvents::internalRevenue))
        ->AddParam(BillingParameters::id, product.id)
        .AddParam(BillingParameters::currency, product.isoCurrencyCode)
        .AddParam(BillingParameters::price, product.localizedPriceString)
        .AddParam(BillingParameters::store, ToString(store));
}

void ReportPurchaseFail(IAnalyticsFacade& facade, const std::string& productId, StoreType store,
                        Engine::Sdk::Billing::PurchaseStatus status) {
    AddParam(*facade.Report(std::string(BillingAnalyticEvents::purchaseFail)), productId, store, status);
}

void ReportRestore(IAnalyticsFacade& facade, const AnalyticsStoreProduct& product, StoreType store) {
    AddStoreProduct(*facade.Report(std::string(BillingAnalyticEvents::purchaseRestore)), product, store);
}

} // namespace Halvo::Analytics
