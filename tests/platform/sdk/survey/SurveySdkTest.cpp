/*
 * Checks a scripted survey SDK by writing each callback to a journal and comparing the order of
 * entries. SetAvailability decides how later HasSurvey and ShowSurvey calls answer, while the
 * Raise methods fire the outcome callbacks by hand. The SDK keeps its own list of calls, which is
 * compared separately.
 */
#include "platform/sdk/survey/SurveySdk.h"

#include <gtest/gtest.h>

namespace Engine::Sdk::Survey {
namespace {

struct Journal {
    std::vector<std::string> entries;
    // The callbacks capture the journal's address, so it must stay in place for as long as the SDK
    // may call them.
    void Attach(SurveySdk& sdk) {
        sdk.onSurveyAvailable = [this] { entries.push_back("available"); };
        sdk.onSurveyUnavailable = [this] { entries.push_back("unavailable"); };
        sdk.onLoadFail = [this] { entries.push_back("loadFail"); };
        sdk.onError = [this](const std::string& error) { entries.push_back("error:" + error); };
        sdk.onSurveyStart = [this] { entries.push_back("start"); };
        sdk.onSuccess = [this](std::optional<int> res) {
            entries.push_back("success:" + std::to_string(res.value_or(-1)));
        };
        sdk.onFail = [this](const std::optional<SurveyFailData>& data) {
            entries.push_back("fail:" + (data ? data->survey_key : std::string("none")));
        };
    }
};

TEST(SurveySdkTest, AnswersAsScriptedAndRecordsTheCalls) {
    SurveySdk sdk({false, "user", "key"});
    Journal journal;
    journal.Attach(sdk);
    sdk.HasSurvey();
    sdk.ShowSurvey();
    sdk.RaiseSuccess(2);
    sdk.SetAvailability(SurveySdk::Availability::LoadFail);
    sdk.HasSurvey();
    sdk.ShowSurvey();
    // Pending adds no entry for the HasSurvey that follows, just as ShowSurvey added none under
    // LoadFail. Both calls still appear in the list of calls, which leaves out the scripting and
    // Raise methods.
    sdk.SetAvailability(SurveySdk::Availability::Pending);
    sdk.HasSurvey();
    sdk.RaiseFail(SurveyFailData{"user", "s1"});
    sdk.RaiseFail(std::nullopt);
    EXPECT_EQ(journal.entries,
              (std::vector<std::string>{"available", "start", "success:2", "loadFail", "fail:s1", "fail:none"}));
    EXPECT_EQ(sdk.calls(),
              (std::vector<std::string>{"HasSurvey", "ShowSurvey", "HasSurvey", "ShowSurvey", "HasSurvey"}));
}

TEST(SurveySdkTest, WithoutAnApplicationKeyEveryQuestionFailsAndAScriptedShowFailureThrows) {
    SurveySdk sdk({false, "user", ""});
    Journal journal;
    journal.Attach(sdk);
    sdk.HasSurvey();
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"error:no application key"}));
    // A question fails through the error callback, whereas a scripted show failure reaches the
    // caller as an exception.
    sdk.FailShow(true);
    EXPECT_THROW(sdk.ShowSurvey(), std::runtime_error);
}

} // namespace
} // namespace Engine::Sdk::Survey
