#pragma once

#include "services/ads/AdsShowResult.h"

#include "platform/engine/Task.h"

namespace Tarvex::BrumolaWrapper {

// The in-game survey that may stand in for a rewarded video. BrumolaImpl implements it; the advert utility of the
// UI asks it before each rewarded video.
class ISurveyService {
public:
    virtual ~ISurveyService() = default;
    // Offers one survey: Finished when it was completed, Failed when it was not, NotReady when there is no survey
    // for this user, NotInitialized when no survey is due or the survey service is not ready.
    virtual Engine::Task<Halvo::Ads::AdsShowResult> OfferSurvey() = 0;
};

} // namespace Tarvex::BrumolaWrapper
