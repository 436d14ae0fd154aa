#pragma once

#include "services/ads/AdsPlacement.h"
#include "services/ads/AdsShowResult.h"
#include "services/ads/PlacementType.h"

#include "platform/engine/Task.h"

namespace Halvo::Ads {

class IHalvoAdsFacade {
public:
    virtual ~IHalvoAdsFacade() = default;
    // Starts every module that needs it; meant to run once, at start-up.
    virtual void Init() = 0;
    // Asks the default module to load an advert of that kind ahead of time.
    virtual void Prelod(PlacementType placementType) = 0;
    // A rewarded video on the default module.
    virtual Engine::Task<AdsShowResult> ShowAd() = 0;
    virtual Engine::Task<AdsShowResult> ShowAd(PlacementType placementType) = 0;
    // The advert an asset names, on the asset's module, as a rewarded video.
    virtual Engine::Task<AdsShowResult> ShowAd(const AdsPlacement& placement) = 0;
};

} // namespace Halvo::Ads
