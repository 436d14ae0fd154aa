#pragma once

#include "services/ads/AdsShowResult.h"

#include "platform/engine/Task.h"

namespace UI::Utils {

// The in-game survey that may stand in for a rewarded video. Implemented by the start-up layer's survey wrapper
// (BrumolaImpl), which hands itself to AdvertisingUtils::SetSurveyService when it initialises.
class ISurveyService {
public:
    virtual ~ISurveyService() = default;
    // Offers one survey: Finished when it was completed, Failed when it was not, NotReady when there is no survey
    // for this user, NotInitialized when no survey is due or the survey service is not ready.
    virtual Engine::Task<Halvo::Ads::AdsShowResult> ShowSurvey() = 0;
};

} // namespace UI::Utils
