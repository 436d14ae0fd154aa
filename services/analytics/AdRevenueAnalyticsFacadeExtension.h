#pragma once

#include "services/analytics/IAnalyticsFacade.h"

#include "platform/runtime/Decimal.h"

#include <string>

namespace Halvo::Analytics {

// "AdRevenue" with all six parameters, to revenue-capable adapters as one record.
void ReportAdRevenue(IAnalyticsFacade& facade, Runtime::Decimal revenue, const std::string& isoCurrencyCode,
                     const std::string& adUnitId, const std::string& adNetwork, const std::string& adPlacementId,
                     const std::string& precision);
// "AdRevenue" with "Revenue" and "IsoCurrencyCode" only.
void ReportAdRevenue(IAnalyticsFacade& facade, Runtime::Decimal revenue, const std::string& isoCurrencyCode);

} // namespace Halvo::Analytics
