/*
 * Holds the figures of purchases and advert impressions as plain values that the call variant
 * stores directly. Optional fields keep an absent value apart from an empty text or a zero.
 */
#pragma once

#include "platform/runtime/Decimal.h"

#include <optional>
#include <string>

namespace Engine::Sdk::Analytics {

// The store receipt of a purchase; every field may be absent.
struct AppMetricaReceipt {
    std::optional<std::string> data{};
    std::optional<std::string> signature{};
    std::optional<std::string> transactionID{};

    // Compares field by field; an absent field equals only another absent one, not an empty
    // string.
    friend bool operator==(const AppMetricaReceipt&, const AppMetricaReceipt&) = default;
};

// One purchase revenue.
struct AppMetricaRevenue {
    // A binary double, unlike the Decimal in AppMetricaAdRevenue, so a price such as 0.1 is held
    // as the nearest double.
    double price = 0.0;
    std::string currency{};
    std::optional<int> quantity{};
    std::optional<std::string> productID{};
    std::optional<AppMetricaReceipt> receipt{};
    std::optional<std::string> payload{};
};

enum class AppMetricaAdType { Native, Banner, Rewarded, Interstitial, Mrec, Other };

// The revenue of one advert impression.
struct AppMetricaAdRevenue {
    Runtime::Decimal adRevenue{};
    std::string currency{};
    std::optional<AppMetricaAdType> adType{};
    std::optional<std::string> adNetwork{};
    std::optional<std::string> adUnitId{};
    std::optional<std::string> adUnitName{};
    std::optional<std::string> adPlacementId{};
    std::optional<std::string> adPlacementName{};
    std::optional<std::string> precision{};
    std::optional<std::string> payload{};
};

} // namespace Engine::Sdk::Analytics
