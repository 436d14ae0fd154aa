/*
 * Reports the start and the end of an advert request to the analytics facade, tagging each event
 * with the advert type and the analytics version. Requested has to run before HasResult, because
 * the play time is measured from the moment it stores. An end event comes from either NoInternet
 * or HasResult, and only the latter carries a play time.
 */
#include "ui/utils/AdvertisingAnalytics.h"

#include "data/analytics/TarvexAnalytics.h"

#include "platform/engine/RealClock.h"
#include "services/analytics/HalvoAnalytics.h"

#include <string>

namespace UI::Utils {

namespace {
using Data::TarvexAnalytics;
} // namespace

void AdvertisingAnalytics::Requested() {
    _requestTime = Engine::RealClock::Now();
}

void AdvertisingAnalytics::Started() const {
    Halvo::Analytics::HalvoAnalytics::facade()
        .Report(std::string(TarvexAnalytics::StartAdvertisingEvent))
        ->AddParam(TarvexAnalytics::ItemTypeParam, Data::ToString(_type))
        .AddParam(TarvexAnalytics::VersionParam, TarvexAnalytics::AnalyticsVersion);
}

// Sends the same end event as HasResult with a fixed result text, and leaves the play time out
// since nothing was played.
void AdvertisingAnalytics::NoInternet() const {
    Halvo::Analytics::HalvoAnalytics::facade()
        .Report(std::string(TarvexAnalytics::EndAdvertisingEvent))
        ->AddParam(TarvexAnalytics::ItemTypeParam, Data::ToString(_type))
        .AddParam(TarvexAnalytics::ResultParam, "NoInternet")
        .AddParam(TarvexAnalytics::VersionParam, TarvexAnalytics::AnalyticsVersion);
}

void AdvertisingAnalytics::HasResult(Halvo::Ads::AdsShowResult result) const {
    // Subtracted as doubles and only then narrowed, which keeps the fraction when the clock
    // reading is large: a request at 100.0 and a result at 130.5 give 30.5. Without a call to
    // Requested the start is 0.0 and the whole clock reading would be reported.
    const auto playTime = static_cast<float>(Engine::RealClock::Now() - _requestTime);
    Halvo::Analytics::HalvoAnalytics::facade()
        .Report(std::string(TarvexAnalytics::EndAdvertisingEvent))
        ->AddParam(TarvexAnalytics::ItemTypeParam, Data::ToString(_type))
        .AddParam(TarvexAnalytics::ResultParam, Halvo::Ads::ToString(result))
        .AddParam(TarvexAnalytics::PlayTimeParam, playTime)
        .AddParam(TarvexAnalytics::VersionParam, TarvexAnalytics::AnalyticsVersion);
}

} // namespace UI::Utils
