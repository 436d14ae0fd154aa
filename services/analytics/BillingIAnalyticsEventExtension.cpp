/*
 * Writes the parameter set of each billing outcome and returns the event for further chaining. The
 * price type differs by outcome: decimal for a purchase, float for a restore.
 */
#include "services/analytics/BillingIAnalyticsEventExtension.h"

#include "services/analytics/BillingAnalyticEvents.h"

namespace Halvo::Analytics {

// The decimal price and the bool flag are the types BillingEventsInvoker tests for. Receipt and
// payload are added even when empty, so they then count as present.
IAnalyticsEvent& AddParam(IAnalyticsEvent& e, const AnalyticsStoreProduct& product, bool sendReceipt) {
    return e.AddParam(BillingParameters::id, product.id)
        .AddParam(BillingParameters::currency, product.isoCurrencyCode)
        .AddParam(BillingParameters::price, product.localizedPrice)
        .AddParam(BillingParameters::receipt, product.receipt)
        .AddParam(BillingParameters::sendReceipt, sendReceipt)
        .AddParam(BillingParameters::payload, product.payload);
}

IAnalyticsEvent& AddParam(IAnalyticsEvent& e, const std::string& productId, StoreType store,
                          Engine::Sdk::Billing::PurchaseStatus status) {
    return e.AddParam(BillingParameters::id, productId)
        .AddParam(BillingParameters::store, ToString(store))
        .AddParam(BillingParameters::purchaseFailReason, ToString(status));
}

// Going through double to float keeps about seven significant digits: 1234567.89 becomes
// 1234567.875.
IAnalyticsEvent& AddStoreProduct(IAnalyticsEvent& e, const AnalyticsStoreProduct& product, StoreType store) {
    return e.AddParam(BillingParameters::id, product.id)
        .AddParam(BillingParameters::currency, product.isoCurrencyCode)
        .AddParam(BillingParameters::price, static_cast<float>(product.localizedPrice.ToDouble()))
        .AddParam(BillingParameters::store, ToString(store));
}

} // namespace Halvo::Analytics
