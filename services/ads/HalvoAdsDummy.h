#pragma once

#include "services/ads/IHalvoAdsModule.h"

namespace Halvo::Ads {

// A module that never has an advert.
class HalvoAdsDummy final : public IHalvoAdsModule {
public:
    void Preload(const PlacementInfo&) override {}
    Engine::Task<AdsShowResult> ShowAd(PlacementInfo) override {
        return Engine::Task<AdsShowResult>::FromResult(AdsShowResult::NotReady);
    }
};

} // namespace Halvo::Ads
