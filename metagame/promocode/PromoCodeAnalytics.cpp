/*
 * Sends the promo code events, each built as one chain that starts from the event name and ends
 * with the shared analytics version parameter.
 */
#include "metagame/promocode/PromoCodeAnalytics.h"

#include "data/analytics/TarvexAnalytics.h"
#include "platform/runtime/Enum.h"
#include "services/analytics/HalvoAnalytics.h"

#include <string_view>

namespace Metagame::PromoCode::PromoCodeAnalytics {

namespace {

// These names are what the analytics receives, so changing one changes the reported data. Report
// takes a std::string, to which a string_view does not convert implicitly, hence the explicit
// conversions below.
constexpr std::string_view PromoCodeUsedEvent = "PromoCodeUsed";
constexpr std::string_view PromoCodeShareEvent = "PromoCodeShare";
constexpr std::string_view LibraryEvent = "Library";
constexpr std::string_view CodeParam = "Code";
constexpr std::string_view CountParam = "Count";
constexpr std::string_view BuildingLevelParam = "BuildingLevel";
constexpr std::string_view ResultParam = "Result";
constexpr std::string_view ShareTargetParam = "ShareTarget";
constexpr std::string_view StateParam = "State";

using Data::TarvexAnalytics;
using Halvo::Analytics::HalvoAnalytics;

} // namespace

// UseCode calls this before the library is raised, so a day's first code entered at level 3
// reports BuildingLevel 3, not 4.
void ReportCodeUsed(const std::string& code, std::int32_t count, std::int32_t buildingLevel) {
    HalvoAnalytics::facade()
        .Report(std::string(PromoCodeUsedEvent))
        ->AddParam(CodeParam, code)
        .AddParam(CountParam, count)
        .AddParam(BuildingLevelParam, buildingLevel)
        .AddParam(TarvexAnalytics::VersionParam, TarvexAnalytics::AnalyticsVersion);
}

void ReportShare(const std::string& result, const std::string& shareTarget) {
    HalvoAnalytics::facade()
        .Report(std::string(PromoCodeShareEvent))
        ->AddParam(ResultParam, result)
        .AddParam(ShareTargetParam, shareTarget)
        .AddParam(TarvexAnalytics::VersionParam, TarvexAnalytics::AnalyticsVersion);
}

void ReportLibraryState(LibraryPanelState state) {
    // The tab goes out as its enumerator's name, Building or Share, so renaming an enumerator
    // changes the reported value.
    HalvoAnalytics::facade()
        .Report(std::string(LibraryEvent))
        ->AddParam(StateParam, Runtime::EnumName(state))
        .AddParam(TarvexAnalytics::VersionParam, TarvexAnalytics::AnalyticsVersion);
}

} // namespace Metagame::PromoCode::PromoCodeAnalytics
