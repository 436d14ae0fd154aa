/*
 * Builds the "AdRevenue" event by chaining parameters onto what the facade's Report returns. Names
 * come from the constants that AdRevenueEventInvoker tests, and revenue and currency are the two
 * parameters it requires.
 */
#include "services/analytics/AdRevenueAnalyticsFacadeExtension.h"

#include "services/analytics/AdRevenueEvents.h"

namespace Halvo::Analytics {

void ReportAdRevenue(IAnalyticsFacade& facade, Runtime::Decimal revenue, const std::string& isoCurrencyCode,
                     const std::string& adUnitId, const std::string& adNetwork, const std::string& adPlacementId,
                     const std::string& precision) {
    facade.Report(std::string(AdRevenueEvents::adRevenue))
        ->AddParam(AdRevenueParameters::revenue, revenue)
        .AddParam(AdRevenueParameters::isoCurrencyCode, isoCurrencyCode)
        .AddParam(AdRevenueParameters::adUnitId, adUnitId)
        .AddParam(AdRevenueParameters::adNetwork, adNetwork)
        .AddParam(AdRevenueParameters::adPlacementId, adPlacementId)
        .AddParam(AdRevenueParameters::precision, precision);
}

// The invoker reads the four texts left out here as nullopt, so the event still becomes a revenue
// record.
void ReportAdRevenue(IAnalyticsFacade& facade, Runtime::Decimal revenue, const std::string& isoCurrencyCode) {
    facade.Report(std::string(AdRevenueEvents::adRevenue))
        ->AddParam(AdRevenueParameters::revenue, revenue)
        .AddParam(AdRevenueParameters::isoCurrencyCode, isoCurrencyCode);
}

} // namespace Halvo::Analytics
