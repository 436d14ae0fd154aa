#pragma once

#include "services/analytics/IBillingEventsAdapter.h"
#include "services/analytics/IEventsInvoker.h"

namespace Halvo::Analytics {

// "Purchase" events with "Id", "Price" (decimal), "Currency" and "HasReceipt", as one product record to
// purchase-capable adapters. It claims those events also while inactive; then they reach no adapter at all.
class BillingEventsInvoker final : public IEventsInvoker {
public:
    explicit BillingEventsInvoker(bool active)
        : _active(active) {}

    bool Active() const override { return _active; }
    bool IsEventSupported(const AnalyticsEvent& e) const override;
    // Reads the product; "Price", "Currency" and "Receipt" leave the event as they are read.
    void SetEvent(const std::shared_ptr<AnalyticsEvent>& e) override;
    void SetAdapter(const std::shared_ptr<IEventsAdapter>& adapter) override;
    void InvokeEvent() override;

private:
    AnalyticsBillingProduct _product;
    std::shared_ptr<IBillingEventsAdapter> _adapter;
    bool _active;
};

} // namespace Halvo::Analytics
