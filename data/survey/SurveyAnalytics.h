#pragma once

#include "services/ads/AdsShowResult.h"
#include "services/analytics/IAnalyticsFacade.h"

#include <string_view>

namespace Tarvex::BrumolaWrapper {

// Reports the start and the result of every survey shown.
class SurveyAnalytics {
public:
    static constexpr std::string_view SurveyStartedEvent = "Survey_Started";
    static constexpr std::string_view SurveyFinishedEvent = "Survey_Finished";

    static SurveyAnalytics& instance();

    void ReportSurveyStarted();
    // "Result" = the member name of `result`.
    void ReportSurveyResult(Halvo::Ads::AdsShowResult result);

private:
    static Halvo::Analytics::IAnalyticsFacade& _analyticsFacade();
};

} // namespace Tarvex::BrumolaWrapper
