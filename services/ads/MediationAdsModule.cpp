/*
 * Takes an advert from request to result over the mediation SDK. Each show builds a request object
 * on the shared gate, which makes that request the live one and cuts older ones off from
 * callbacks, then awaits its answer and turns the status, or the SDK's error code, into an
 * AdsShowResult. Interstitials load inside their request under a time-out. Rewarded videos are
 * only checked for availability, with a further SDK start when none is ready.
 */
#include "services/ads/MediationAdsModule.h"

#include "services/ads/RewardedVideoRequest.h"

#include "services/analytics/HalvoAnalytics.h"

#include "platform/runtime/Log.h"
#include "platform/sdk/ads/MediationSdk.h"

#include <stdexcept>

namespace Halvo::Ads {

using Runtime::Log;

MediationAdsModule::MediationAdsModule(HalvoMediationConfig mediationConfig,
                                       std::shared_ptr<Halvo::Core::IInternetCheck> checkInternet, float timeout,
                                       AnalyticsSource analytics)
    : _mediationConfig(std::move(mediationConfig))
    , _checkInternetConfig(std::move(checkInternet))
    , _timeout(timeout)
    , _analytics(analytics ? std::move(analytics) : AnalyticsSource([]() -> Analytics::IAnalyticsFacade& {
        // Looked up at each call of the source, not when the module is built.
        return Analytics::HalvoAnalytics::facade();
    })) {
    // ShowRewardedVideo calls the check without testing the pointer, so a null one is refused
    // here.
    if (!_checkInternetConfig)
        throw std::invalid_argument(
            "MediationAdsModule needs an internet check; pass the configuration's CheckInternetConfig");
}

// Can run more than once: ShowRewardedVideo calls it again when no video is ready and the internet
// check passes.
void MediationAdsModule::Init() {
    Engine::Sdk::Ads::MediationSdk& sdk = Engine::Sdk::Ads::Mediation::Instance();
    Log::Info("MediationAdsModule init: validating the integration");
    sdk.ValidateIntegration();
    Log::Info("MediationAdsModule init: SDK " + sdk.Version() + ", " + _mediationConfig.ToLogText());
    try {
        Log::Info("MediationAdsModule init: starting the SDK");
        sdk.Init(_mediationConfig.actualGameId());
        Log::Info("MediationAdsModule init: SDK started");
    } catch (const std::exception& error) {
        Log::Error(std::string("MediationAdsModule init: the SDK did not start: ") + error.what());
        return;
    }
    sdk.ShouldTrackNetworkState(true);
    Log::Info("MediationAdsModule init: tracking the network state");
}

void MediationAdsModule::Preload(const PlacementInfo& placementInfo) {
    if (placementInfo.GetPlacmentType() == PlacementType::Interstitial)
        PreloadInterstitial();
}

void MediationAdsModule::PreloadInterstitial() {
    Engine::Sdk::Ads::Mediation::Instance().LoadInterstitial();
}

Engine::Task<AdsShowResult> MediationAdsModule::ShowAd(PlacementInfo placementInfo) {
    switch (placementInfo.GetPlacmentType()) {
    case PlacementType::RewardedVideo:
        return ShowRewardedVideo();
    case PlacementType::Interstitial:
        return ShowInterstitial();
    case PlacementType::Offerwall:
    case PlacementType::Banner:
        break;
    }
    // Offerwall and Banner get a task that is already finished, and no request is made.
    return Engine::Task<AdsShowResult>::FromResult(AdsShowResult::Unknown);
}

Engine::Task<AdsShowResult> MediationAdsModule::ShowRewardedVideo() {
    if (!Engine::Sdk::Ads::Mediation::Instance().IsRewardedVideoAvailable()) {
        if (!co_await _checkInternetConfig->CheckInternet())
            co_return AdsShowResult::NoInternet;
        Init();
        // Read straight after Init with no wait between, so a video that is still loading answers
        // NotReady.
        if (!Engine::Sdk::Ads::Mediation::Instance().IsRewardedVideoAvailable())
            co_return AdsShowResult::NotReady;
    }
    // Built before the show call because its constructor subscribes; a callback raised during that
    // call would otherwise be missed.
    auto request = std::make_unique<RewardedVideoRequest>(_gate, _analytics);
    Engine::Sdk::Ads::Mediation::Instance().ShowRewardedVideo();
    AdsResponce response = co_await request->ShowAsync();
    switch (response.ShowStatus()) {
    case UnitShowStatus::UserEarnedReward:
        co_return AdsShowResult::Finished;
    case UnitShowStatus::CancelShow:
        co_return AdsShowResult::Skipped;
    case UnitShowStatus::None:
    case UnitShowStatus::FailedToShow:
        break;
    }
    co_return ErrorResult(response);
}

Engine::Task<AdsShowResult> MediationAdsModule::ShowInterstitial() {
    auto request = std::make_shared<InterstitialRequest>(_gate, _analytics);
    // Runs beside the show and starts first, so the time-out covers the load wait in ShowAsync.
    Engine::Forget(SetTimeout(request, _timeout));
    AdsResponce response = co_await request->ShowAsync();
    switch (response.ShowStatus()) {
    // Closing is the normal end of an interstitial, so CancelShow is Finished here, while for a
    // rewarded video it is Skipped.
    case UnitShowStatus::CancelShow:
    case UnitShowStatus::UserEarnedReward:
        co_return AdsShowResult::Finished;
    case UnitShowStatus::None:
    case UnitShowStatus::FailedToShow:
        break;
    }
    co_return ErrorResult(response);
}

// Holds the request weakly and keeps only its token over the delay, so the timer never prolongs
// the request's life. The cast drops the fraction before multiplying: 2.9 becomes 2, a delay of
// 2000 milliseconds.
Engine::Task<> MediationAdsModule::SetTimeout(std::weak_ptr<InterstitialRequest> showRequest, float timeout) {
    Engine::CancellationToken lifetime;
    if (auto request = showRequest.lock())
        lifetime = request->lifetime();
    co_await Engine::Task<>::Delay(static_cast<int>(timeout) * 1000, lifetime);
    if (auto request = showRequest.lock(); request && !request->IsLoaded())
        request->Cancel();
}

AdsShowResult MediationAdsModule::ErrorResult(const AdsResponce& response) {
    // A request superseded before the SDK said anything has no record: code 0, Unknown.
    return ToShowResult(response.ShowError() ? response.ShowError()->code : 0);
}

AdsShowResult MediationAdsModule::ToShowResult(int code) {
    switch (code) {
    case 509:
        return AdsShowResult::NotSupported;
    case 520:
        return AdsShowResult::NoInternet;
    case 526:
        return AdsShowResult::Failed;
    case 1022:
        return AdsShowResult::NotInitialized;
    case 1023:
        return AdsShowResult::NotReady;
    default:
        return AdsShowResult::Unknown;
    }
}

} // namespace Halvo::Ads
