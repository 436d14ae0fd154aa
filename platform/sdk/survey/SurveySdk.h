#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Sdk::Survey {

// The options the SDK is created with.
struct SurveyOptions {
    bool debugMode = false;
    std::string userId;
    std::string appKey;
};

// What the SDK hands a failure callback when it knows the survey.
struct SurveyFailData {
    std::string user_id;
    std::string survey_key;
};

// The in-game survey SDK on this machine. It takes the calls the mobile SDK takes and keeps them in order; it shows
// no page: whoever drives it (a test, a debug tool) scripts how it answers and raises the callbacks a survey would
// send. Frame thread only; callbacks run on it.
//
// What it does by itself, as the SDK does:
// - without an application key every HasSurvey answers onError;
// - otherwise HasSurvey answers at once with the scripted availability (Available, Unavailable, LoadFail or Error), or
// not
//   at all while it is Pending, until a Raise call answers;
// - ShowSurvey raises onSurveyStart before it returns when the survey opens (Available, scripted to open); then
//   the survey waits for RaiseSuccess or RaiseFail. A scripted show failure throws std::runtime_error.
class SurveySdk {
public:
    enum class Availability { Pending, Available, Unavailable, LoadFail, Error };

    explicit SurveySdk(SurveyOptions options, std::string extra1 = {}, std::string extra2 = {});
    SurveySdk(const SurveySdk&) = delete;
    SurveySdk& operator=(const SurveySdk&) = delete;

    // The SDK's callbacks; an empty one is not called.
    std::function<void()> onInitialized;
    std::function<void(const std::string&)> onInitializationError;
    std::function<void(const std::string&)> onError;
    std::function<void()> onSurveyAvailable;
    std::function<void()> onSurveyUnavailable;
    std::function<void()> onSurveyStart;
    std::function<void(std::optional<int>)> onSuccess;
    std::function<void(const std::optional<SurveyFailData>&)> onFail;
    std::function<void()> onLoadFail;

    // The operations of the SDK.
    void HasSurvey();
    void ShowSurvey();

    // What was asked, in order: "HasSurvey", "ShowSurvey".
    const std::vector<std::string>& calls() const { return _calls; }
    int CountCalls(const std::string& call) const;
    const SurveyOptions& options() const { return _options; }

    // Scripting.
    void SetAvailability(Availability availability) { _availability = availability; }
    // Whether an available survey opens when shown (default true).
    void SetOpens(bool opens) { _opens = opens; }
    void FailShow(bool fail) { _failShow = fail; }
    void RaiseInitialized();
    void RaiseInitializationError(const std::string& error);
    void RaiseError(const std::string& error);
    void RaiseAvailability(Availability availability);
    void RaiseSuccess(std::optional<int> result = std::nullopt);
    void RaiseFail(const std::optional<SurveyFailData>& data);

private:
    SurveyOptions _options;
    Availability _availability = Availability::Available;
    bool _opens = true;
    bool _failShow = false;
    std::vector<std::string> _calls;
};

} // namespace Engine::Sdk::Survey
