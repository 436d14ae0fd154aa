/*
 * Sends the offer events through one shared helper, so that each differs only in its event name.
 * The object holds no data; the public methods pick the name and pass the offer id on.
 */
#include "metagame/offers/OffersAnalytics.h"

#include "data/analytics/TarvexAnalytics.h"
#include "services/analytics/HalvoAnalytics.h"

#include <string_view>

namespace Metagame::Offers {
namespace {

// The facade is asked for at each report instead of being stored, so creating the instance does
// not touch it.
void Report(std::string_view eventName, const std::string& offerId) {
    using Data::TarvexAnalytics;
    Halvo::Analytics::HalvoAnalytics::facade()
        .Report(std::string(eventName))
        ->AddParam(TarvexAnalytics::OfferItemIDParam, offerId)
        .AddParam(TarvexAnalytics::VersionParam, TarvexAnalytics::AnalyticsVersion);
}

} // namespace

// Built on the first call and kept for the rest of the process, so callers may hold its address,
// as OfferPage does.
OffersAnalytics& OffersAnalytics::instance() {
    static OffersAnalytics analytics;
    return analytics;
}

void OffersAnalytics::ReportOfferAdded(const std::string& offerId) {
    Report(Data::TarvexAnalytics::OfferAddedEvent, offerId);
}

void OffersAnalytics::ReportOfferSeen(const std::string& offerId) {
    Report(Data::TarvexAnalytics::OfferSeenEvent, offerId);
}

void OffersAnalytics::ReportOfferTryComplete(const std::string& offerId) {
    Report(Data::TarvexAnalytics::OfferTryCompleteEvent, offerId);
}

void OffersAnalytics::ReportOfferComplete(const std::string& offerId) {
    Report(Data::TarvexAnalytics::OfferCompleteEvent, offerId);
}

} // namespace Metagame::Offers
