#pragma once

#include "services/analytics/AnalyticsBillingProduct.h"

namespace Halvo::Analytics {

// An adapter whose service takes purchases as revenue records rather than plain events.
class IBillingEventsAdapter {
public:
    virtual ~IBillingEventsAdapter() = default;
    virtual void ReportPurchase(const AnalyticsBillingProduct& product) = 0;
};

} // namespace Halvo::Analytics
