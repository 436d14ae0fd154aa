#pragma once

#include "services/ads/AdsShowResult.h"
#include "services/ads/PlacementType.h"

#include <functional>

namespace UI::Utils {

// One advert request and the callbacks its outcome runs (see AdvertisingUtils::ShowAdsOrSurvey). Unset callbacks
// are skipped.
class AdvertisingInfo {
public:
    Halvo::Ads::PlacementType PlacementType = Halvo::Ads::PlacementType::RewardedVideo;
    std::function<void()> StartAction;
    std::function<void()> NoInternetAction;
    std::function<void(Halvo::Ads::AdsShowResult)> HasResultAction;
    std::function<void()> SuccessAction;
    std::function<void()> FailAction;

    // Drops the five callbacks, so a result that arrives later calls nothing (windows call it when destroyed).
    void Cleanup();
};

} // namespace UI::Utils
