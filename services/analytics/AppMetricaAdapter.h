#pragma once

#include "services/analytics/IAdRevenueEventsAdapter.h"
#include "services/analytics/IBillingEventsAdapter.h"
#include "services/analytics/IEventsAdapter.h"

namespace Halvo::Analytics {

// Analytics to AppMetrica through the SDK's process-wide client.
class AppMetricaAdapter final : public IEventsAdapter, public IBillingEventsAdapter, public IAdRevenueEventsAdapter {
public:
    std::string Name() const override { return "AppMetrica"; }
    void ReportEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;
    // The revenue with the store receipt's data and signature when the product asks to send it. Throws
    // std::invalid_argument when that receipt or its payload is not the expected JSON: nothing is reported then.
    void ReportPurchase(const AnalyticsBillingProduct& product) override;
    void ReportAdRevenue(const AnalyticsAdRevenue& adRevenue) override;
    // AppMetrica's device id; "" when the SDK answers with an error or the request fails.
    Engine::Task<std::string> RequestUserId() override;
};

} // namespace Halvo::Analytics
