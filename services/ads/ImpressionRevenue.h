#pragma once

#include "services/analytics/IAnalyticsFacade.h"

#include "platform/sdk/ads/ImpressionData.h"

#include <functional>

namespace Halvo::Ads {

// Where impression revenue goes; resolved at each impression so the analytics facade starts only when needed.
using AnalyticsSource = std::function<Analytics::IAnalyticsFacade&()>;

// "AdRevenue" in "USD" for one impression (revenue 0 when the network gave none), then the impression in the log.
void ReportImpressionRevenue(Analytics::IAnalyticsFacade& analytics,
                             const Engine::Sdk::Ads::ImpressionData& impression);

} // namespace Halvo::Ads
