/*
 * Carries one impression's revenue as a value that is set whole in the constructor and has no
 * setters. The amount is always present; a text the event lacked is nullopt, which differs from an
 * empty one.
 */
#pragma once

#include "platform/runtime/Decimal.h"

#include <optional>
#include <string>

namespace Halvo::Analytics {

// The revenue of one advert impression, as revenue-capable adapters receive it.
class AnalyticsAdRevenue {
public:
    // The five texts share a type, so swapped arguments still compile. Network comes before unit
    // here, while ReportAdRevenue takes the unit first.
    AnalyticsAdRevenue(Runtime::Decimal revenue, std::optional<std::string> isoCurrencyCode,
                       std::optional<std::string> adNetwork, std::optional<std::string> adUnitId,
                       std::optional<std::string> adPlacementId, std::optional<std::string> precision)
        : _revenue(revenue)
        , _isoCurrencyCode(std::move(isoCurrencyCode))
        , _adNetwork(std::move(adNetwork))
        , _adUnitId(std::move(adUnitId))
        , _adPlacementId(std::move(adPlacementId))
        , _precision(std::move(precision)) {}

    Runtime::Decimal Revenue() const { return _revenue; }
    // The text getters return references into the record; copy what must outlive it.
    const std::optional<std::string>& IsoCurrencyCode() const { return _isoCurrencyCode; }
    const std::optional<std::string>& AdNetwork() const { return _adNetwork; }
    const std::optional<std::string>& AdUnitId() const { return _adUnitId; }
    const std::optional<std::string>& AdPlacementId() const { return _adPlacementId; }
    const std::optional<std::string>& Precision() const { return _precision; }

private:
    Runtime::Decimal _revenue;
    std::optional<std::string> _isoCurrencyCode;
    std::optional<std::string> _adNetwork;
    std::optional<std::string> _adUnitId;
    std::optional<std::string> _adPlacementId;
    std::optional<std::string> _precision;
};

} // namespace Halvo::Analytics
