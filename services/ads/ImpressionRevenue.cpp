/*
 * Reports one impression's revenue to analytics as a decimal amount in USD, then logs the
 * impression with the network's full data. A missing revenue is sent as 0.
 */
#include "services/ads/ImpressionRevenue.h"

#include "services/analytics/AdRevenueAnalyticsFacadeExtension.h"

#include "platform/runtime/Decimal.h"
#include "platform/runtime/Log.h"

#include <cmath>

namespace Halvo::Ads {

void ReportImpressionRevenue(Analytics::IAnalyticsFacade& analytics,
                             const Engine::Sdk::Ads::ImpressionData& impression) {
    double revenue = impression.revenue.value_or(0.0);
    // A revenue that is present can still be NaN or infinite. It is replaced before the conversion
    // to Decimal, so the impression is still reported.
    if (!std::isfinite(revenue)) {
        Runtime::Log::Warning("MediationAdsModule: impression revenue is not a number, reported as 0");
        revenue = 0.0;
    }
    Analytics::ReportAdRevenue(analytics, Runtime::Decimal::FromDouble(revenue), "USD", impression.adUnit,
                               impression.adNetwork, impression.placement, impression.precision);
    Runtime::Log::Info("MediationAdsModule impression " + impression.ToString() + " allData " + impression.allData);
}

} // namespace Halvo::Ads
