/*
 * Event and parameter names shared by the functions that build revenue events and the invoker that
 * reads them, so that both sides change together.
 */
#pragma once

#include <string_view>

namespace Halvo::Analytics {

struct AdRevenueEvents {
    static constexpr std::string_view adRevenue = "AdRevenue";
};

struct AdRevenueParameters {
    static constexpr std::string_view revenue = "Revenue";
    static constexpr std::string_view isoCurrencyCode = "IsoCurrencyCode";
    static constexpr std::string_view adNetwork = "AdNetwork";
    static constexpr std::string_view adUnitId = "AdUnitId";
    static constexpr std::string_view adPlacementId = "AdPlacementId";
    static constexpr std::string_view precision = "Precision";
};

} // namespace Halvo::Analytics
