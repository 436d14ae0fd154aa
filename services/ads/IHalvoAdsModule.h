#pragma once

#include "services/ads/AdsShowResult.h"
#include "services/ads/PlacementInfo.h"

#include "platform/engine/Task.h"

namespace Halvo::Ads {

// An advert module of the facade.
class IHalvoAdsModule {
public:
    virtual ~IHalvoAdsModule() = default;
    virtual void Preload(const PlacementInfo& placementInfo) = 0;
    // Never faults for what the network reports: every failure is a result.
    virtual Engine::Task<AdsShowResult> ShowAd(PlacementInfo placementInfo) = 0;
};

// A module that needs starting before use.
class IHalvoAdsModuleInit {
public:
    virtual ~IHalvoAdsModuleInit() = default;
    virtual void Init() = 0;
};

} // namespace Halvo::Ads
