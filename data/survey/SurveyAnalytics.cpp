/*
 * Sends the two survey events to the analytics facade, each with the analytics version.
 */
#include "data/survey/SurveyAnalytics.h"

#include "data/analytics/TarvexAnalytics.h"
#include "services/analytics/HalvoAnalytics.h"

#include "platform/runtime/Enum.h"

#include <string>

namespace Tarvex::BrumolaWrapper {

using Data::TarvexAnalytics;

// Created on first use and kept until the program ends, so a stored reference stays valid.
SurveyAnalytics& SurveyAnalytics::instance() {
    static SurveyAnalytics reporter;
    return reporter;
}

// Asked for at every report and not kept.
Halvo::Analytics::IAnalyticsFacade& SurveyAnalytics::_analyticsFacade() {
    return Halvo::Analytics::HalvoAnalytics::facade();
}

void SurveyAnalytics::ReportSurveyStarted() {
    _analyticsFacade()
        .Report(std::string(SurveyStartedEvent))
        ->AddParam(TarvexAnalytics::VersionParam, TarvexAnalytics::AnalyticsVersion);
}

// The result is sent by name, so renaming an enumerator changes the reported data.
void SurveyAnalytics::ReportSurveyResult(Halvo::Ads::AdsShowResult result) {
    _analyticsFacade()
        .Report(std::string(SurveyFinishedEvent))
        ->AddParam(TarvexAnalytics::ResultParam, Runtime::EnumName(result))
        .AddParam(TarvexAnalytics::VersionParam, TarvexAnalytics::AnalyticsVersion);
}

} // namespace Tarvex::BrumolaWrapper
