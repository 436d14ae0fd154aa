#pragma once

#include "services/ads/HalvoMediationConfig.h"
#include "services/ads/IHalvoAdsModule.h"
#include "core/connectivity/IInternetCheck.h"
#include "services/ads/ImpressionRevenue.h"
#include "services/ads/InterstitialRequest.h"
#include "services/ads/LiveRequest.h"
#include "services/ads/UnitShowStatus.h"

#include "platform/engine/Task.h"

#include <memory>

namespace Halvo::Ads {

// The advert module over the ad-mediation SDK: rewarded videos and interstitials, one request object per show,
// and the revenue of every impression to analytics.
class MediationAdsModule final : public IHalvoAdsModule, public IHalvoAdsModuleInit {
public:
    // `timeout`: seconds an interstitial may take to load (whole seconds count). `analytics` defaults to the
    // process-wide analytics facade.
    MediationAdsModule(HalvoMediationConfig mediationConfig, std::shared_ptr<Halvo::Core::IInternetCheck> checkInternet,
                       float timeout, AnalyticsSource analytics = {});

    // Starts the SDK; a refusal is logged and leaves network tracking off.
    void Init() override;
    void Preload(const PlacementInfo& placementInfo) override;
    // RewardedVideo and Interstitial are shown; any other kind answers Unknown.
    Engine::Task<AdsShowResult> ShowAd(PlacementInfo placementInfo) override;

    void PreloadInterstitial();
    // After the time-out's whole seconds, cancels the request's load wait when still nothing is ready.
    static Engine::Task<> SetTimeout(std::weak_ptr<InterstitialRequest> showRequest, float timeout);

    // The SDK's error code as a result: 509, 520, 526, 1022, 1023; anything else is Unknown.
    static AdsShowResult ToShowResult(int code);

private:
    Engine::Task<AdsShowResult> ShowRewardedVideo();
    Engine::Task<AdsShowResult> ShowInterstitial();
    static AdsShowResult ErrorResult(const AdsResponce& response);

    HalvoMediationConfig _mediationConfig;
    std::shared_ptr<Halvo::Core::IInternetCheck> _checkInternetConfig;
    float _timeout;
    AnalyticsSource _analytics;
    std::shared_ptr<LiveRequestGate> _gate = std::make_shared<LiveRequestGate>();
};

} // namespace Halvo::Ads
