/*
 * Recognises purchase events, gathers their parameters into one product record and passes it to
 * adapters that implement IBillingEventsAdapter. SetEvent fills the record once, then each adapter
 * is set and invoked against it.
 */
#include "services/analytics/BillingEventsInvoker.h"

#include "services/analytics/BillingAnalyticEvents.h"

namespace Halvo::Analytics {

bool BillingEventsInvoker::IsEventSupported(const AnalyticsEvent& e) const {
    // Types count as well as names: a float "Price" is not claimed. After SetEvent has removed the
    // price, the same event no longer passes this test.
    return e.HasParam<std::string>(BillingParameters::id) && e.HasParam<Runtime::Decimal>(BillingParameters::price) &&
           e.HasParam<std::string>(BillingParameters::currency) && e.HasParam<bool>(BillingParameters::sendReceipt) &&
           e.eventName() == BillingAnalyticEvents::purchase;
}

void BillingEventsInvoker::SetEvent(const std::shared_ptr<AnalyticsEvent>& e) {
    _product.id = e->GetParam<std::string>(BillingParameters::id);
    _product.price = e->RemoveParam<Runtime::Decimal>(BillingParameters::price);
    _product.currency = e->RemoveParam<std::string>(BillingParameters::currency);
    // The record is reused between events, so without this reset an event lacking a receipt would
    // carry the previous one's.
    _product.receipt.reset();
    if (e->HasParam<std::string>(BillingParameters::receipt))
        _product.receipt = e->RemoveParam<std::string>(BillingParameters::receipt);
    _product.sendReceipt = e->GetParam<bool>(BillingParameters::sendReceipt);
    _product.payload.reset();
    if (e->HasParam<std::string>(BillingParameters::payload))
        _product.payload = e->GetParam<std::string>(BillingParameters::payload);
}

void BillingEventsInvoker::SetAdapter(const std::shared_ptr<IEventsAdapter>& adapter) {
    // An adapter without the billing interface becomes null, and InvokeEvent skips it.
    _adapter = std::dynamic_pointer_cast<IBillingEventsAdapter>(adapter);
}

void BillingEventsInvoker::InvokeEvent() {
    if (_active && _adapter)
        _adapter->ReportPurchase(_product);
}

} // namespace Halvo::Analytics
