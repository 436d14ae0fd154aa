/*
 * Sends one analytics event per opened chest through the shared analytics facade, tagged with the
 * analytics version. The object holds no state of its own.
 */
#include "metagame/offers/ChestsOffersAnalytics.h"

#include "data/analytics/TarvexAnalytics.h"
#include "services/analytics/HalvoAnalytics.h"

namespace Metagame::Offers {

ChestsOffersAnalytics& ChestsOffersAnalytics::instance() {
    // Built on the first call; C++ guarantees a single construction even if several threads arrive
    // here together.
    static ChestsOffersAnalytics analytics;
    return analytics;
}

void ChestsOffersAnalytics::ReportChestOpened(const std::string& offerId, std::int32_t chestIndex) {
    using Data::TarvexAnalytics;
    Halvo::Analytics::HalvoAnalytics::facade()
        .Report(std::string(TarvexAnalytics::OfferAddedEvent))
        ->AddParam(TarvexAnalytics::OfferItemIDParam, offerId)
        .AddParam(TarvexAnalytics::ChestIndexParam, chestIndex)
        .AddParam(TarvexAnalytics::VersionParam, TarvexAnalytics::AnalyticsVersion);
}

} // namespace Metagame::Offers
