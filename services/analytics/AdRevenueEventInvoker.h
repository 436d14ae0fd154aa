#pragma once

#include "services/analytics/IAdRevenueEventsAdapter.h"
#include "services/analytics/IEventsInvoker.h"

#include <optional>

namespace Halvo::Analytics {

// "AdRevenue" events with a decimal "Revenue" and a text "IsoCurrencyCode", as one record to revenue-capable
// adapters; adapters without that interface don't get them.
class AdRevenueEventInvoker final : public IEventsInvoker {
public:
    bool Active() const override { return true; }
    bool IsEventSupported(const AnalyticsEvent& e) const override;
    void SetEvent(const std::shared_ptr<AnalyticsEvent>& e) override;
    void SetAdapter(const std::shared_ptr<IEventsAdapter>& adapter) override;
    void InvokeEvent() override;

private:
    std::optional<AnalyticsAdRevenue> _adRevenue;
    std::shared_ptr<IAdRevenueEventsAdapter> _adapter;
};

} // namespace Halvo::Analytics
