#pragma once

#include "data/survey/ISurveyService.h"
#include "data/survey/SurveyAnalytics.h"

#include "platform/sdk/survey/SurveySdk.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Tarvex::BrumolaWrapper {

// The wrapper's view of the SDK.
enum class SurverAvailableState : std::int32_t {
    NotInited = 0,
    Available = 1,
    Unavailable = 2,
    Show = 3,
    Complete = 4,
    Fail = 5
};

// The game's wrapper around the survey SDK: made once at start-up, it offers a survey in place of a rewarded video
// and answers with the advert result type. Frame thread only; one ShowSurvey at a time.
class BrumolaImpl : public ISurveyService {
public:
    // Makes the wrapper and its SDK, replacing any earlier one. A rate below 1 offers a survey on every call.
    static void Init(std::string appKey, std::int32_t showSurveyRate);
    // Offers one survey: Finished, Failed, NotReady or NotInitialized. A failure of the SDK call faults the task.
    static Engine::Task<Halvo::Ads::AdsShowResult> ShowSurvey();
    // The device's advertising id through the Android bridge, or "none".
    static std::string GetAdvertisingID();

    // The wrapper in use; null before Init.
    static std::shared_ptr<BrumolaImpl> current();
    Engine::Sdk::Survey::SurveySdk* sdk() const { return _sdkInstance.get(); }
    SurverAvailableState state() const { return _surverState; }

    Engine::Task<Halvo::Ads::AdsShowResult> OfferSurvey() override { return ShowSurvey(); }

private:
    void OnInitialized();
    void OnInitializationError(const std::string& error);
    void OnError(const std::string& error);
    void OnSurveyAvailable();
    void OnSurveyUnavailable();
    void OnSurveyStart();
    void OnSuccess(std::optional<int> res);
    void OnFail(const std::optional<Engine::Sdk::Survey::SurveyFailData>& data);
    void OnLoadFail();
    Engine::Task<Halvo::Ads::AdsShowResult> Show();

    SurveyAnalytics& _surveyAnalytics = SurveyAnalytics::instance();
    std::string _appKey;
    std::unique_ptr<Engine::Sdk::Survey::SurveySdk> _sdkInstance;
    bool _initialized = true;
    SurverAvailableState _surverState = SurverAvailableState::NotInited;
    std::int32_t _showSurveyRate = 1;
    std::int32_t _currentSurveyCount = 0;
};

} // namespace Tarvex::BrumolaWrapper
