#pragma once

#include "services/ads/AdsShowResult.h"
#include "services/ads/IHalvoAdsFacade.h"
#include "services/ads/PlacementType.h"

#include "platform/engine/Task.h"
#include "platform/runtime/StaticEvent.h"

namespace Halvo::Ads {

// The process-wide adverts facade. Frame thread only.
class HalvoAds {
public:
    // Created on first access: the persistent scene object "HalvoAds" with a HalvoAdsFacade, or the one a file
    // placed; set up on first access from the asset at HalvoAdsConfig::defaultConfigPath unless code set it up (a
    // missing asset logs one error; shows then answer NotReady).
    static IHalvoAdsFacade& facade();

    // A rewarded video; Finished raises ShowedRewardedVideoAction before the result is returned.
    static Engine::Task<AdsShowResult> ShowAd();
    // Raises ShowedRewardedVideoAction only for a Finished RewardedVideo.
    static Engine::Task<AdsShowResult> ShowAd(PlacementType placementType);
    static void Preload(PlacementType placementType);

    // Raised once per rewarded video watched to the end through HalvoAds.
    static inline Runtime::StaticEvent<> ShowedRewardedVideoAction;
};

} // namespace Halvo::Ads
