#pragma once

#include <cstdint>
#include <string>

namespace Metagame::Offers {

// The chest pages' report. One instance for the process.
class ChestsOffersAnalytics {
public:
    static ChestsOffersAnalytics& instance();

    // "offer_added" with "OfferID" and "ChestIndex": the analytics side reads a chest opening under that name.
    void ReportChestOpened(const std::string& offerId, std::int32_t chestIndex);
};

} // namespace Metagame::Offers
