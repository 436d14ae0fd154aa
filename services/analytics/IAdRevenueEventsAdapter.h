#pragma once

#include "services/analytics/AnalyticsAdRevenue.h"

namespace Halvo::Analytics {

// An adapter whose service takes advert revenue as its own record rather than a plain event.
class IAdRevenueEventsAdapter {
public:
    virtual ~IAdRevenueEventsAdapter() = default;
    virtual void ReportAdRevenue(const AnalyticsAdRevenue& adRevenue) = 0;
};

} // namespace Halvo::Analytics
