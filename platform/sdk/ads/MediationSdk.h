#pragma once

#include "platform/sdk/ads/ImpressionData.h"
#include "platform/sdk/ads/MediationError.h"

#include "platform/engine/Signal.h"

#include <string>
#include <vector>

namespace Engine::Sdk::Ads {

// The callbacks of rewarded videos, as global events of the SDK.
struct RewardedVideoEvents {
    Engine::Signal<const std::string&> rewarded; // the placement name
    Engine::Signal<> closed;
    Engine::Signal<const MediationError&> showFailed;
    Engine::Signal<> opened;
    Engine::Signal<> started;
    Engine::Signal<> ended;
    Engine::Signal<bool> availabilityChanged;
    Engine::Signal<const std::string&> clicked; // the placement name
};

// The callbacks of interstitials.
struct InterstitialEvents {
    Engine::Signal<> ready;
    Engine::Signal<const MediationError&> loadFailed;
    Engine::Signal<> showSucceeded;
    Engine::Signal<const MediationError&> showFailed;
    Engine::Signal<> clicked;
    Engine::Signal<> opened;
    Engine::Signal<> closed;
};

// The ad-mediation SDK on this machine. It takes the calls the mobile SDK takes and keeps them in order; it shows
// nothing and has no ad networks: whoever drives it (a test, a debug tool) sets what is available and raises the
// callbacks a network would send, in any order. Frame thread only.
//
// What it does by itself, as the SDK does:
// - Init throws std::invalid_argument on an empty application key, std::runtime_error while RejectInit is set;
// - nothing is available before a successful Init;
// - LoadInterstitial before Init answers loadFailed {1022} at once; after Init the load waits for
//   RaiseInterstitialReady or RaiseInterstitialLoadFailed;
// - showing a rewarded video that is not available, or an interstitial that is not ready, answers showFailed {1023}
//   at once; a show that starts consumes the advert (it is no longer available or ready).
class MediationSdk {
public:
    static constexpr int notInitializedCode = 1022;
    static constexpr int notReadyCode = 1023;

    MediationSdk() = default;
    MediationSdk(const MediationSdk&) = delete;
    MediationSdk& operator=(const MediationSdk&) = delete;

    // The operations of the SDK.
    void ValidateIntegration();
    std::string Version() const { return "7.9.0-local"; }
    void Init(const std::string& appKey);
    void ShouldTrackNetworkState(bool track);
    bool IsRewardedVideoAvailable() const { return _initialized && _rewardedVideoAvailable; }
    void ShowRewardedVideo();
    void LoadInterstitial();
    bool IsInterstitialReady() const { return _initialized && _interstitialReady; }
    void ShowInterstitial();

    RewardedVideoEvents rewardedVideo;
    InterstitialEvents interstitial;
    Engine::Signal<const ImpressionData&> impressionSucceeded;

    // What was asked, in order: "ValidateIntegration", "Init", "ShouldTrackNetworkState:true", "ShowRewardedVideo",
    // "LoadInterstitial", "ShowInterstitial". The application key is not kept here (see appKey()).
    const std::vector<std::string>& calls() const { return _calls; }
    int CountCalls(const std::string& call) const;
    bool initialized() const { return _initialized; }
    const std::string& appKey() const { return _appKey; }
    bool trackingNetworkState() const { return _trackNetworkState; }

    // Scripting. Availability is raised as availabilityChanged when it changes.
    void RejectInit(bool reject) { _rejectInit = reject; }
    void SetRewardedVideoAvailable(bool available);
    // The callbacks a network would send. The ready one also makes the interstitial ready.
    void RaiseRewarded(const std::string& placement = "DefaultRewardedVideo") {
        rewardedVideo.rewarded.Emit(placement);
    }
    void RaiseRewardedClosed() { rewardedVideo.closed.Emit(); }
    void RaiseRewardedShowFailed(MediationError error) { rewardedVideo.showFailed.Emit(error); }
    void RaiseRewardedOpened() { rewardedVideo.opened.Emit(); }
    void RaiseRewardedStarted() { rewardedVideo.started.Emit(); }
    void RaiseRewardedEnded() { rewardedVideo.ended.Emit(); }
    void RaiseRewardedClicked(const std::string& placement = "DefaultRewardedVideo") {
        rewardedVideo.clicked.Emit(placement);
    }
    void RaiseInterstitialReady();
    void RaiseInterstitialLoadFailed(MediationError error) { interstitial.loadFailed.Emit(error); }
    void RaiseInterstitialShowSucceeded() { interstitial.showSucceeded.Emit(); }
    void RaiseInterstitialShowFailed(MediationError error) { interstitial.showFailed.Emit(error); }
    void RaiseInterstitialClicked() { interstitial.clicked.Emit(); }
    void RaiseInterstitialOpened() { interstitial.opened.Emit(); }
    void RaiseInterstitialClosed() { interstitial.closed.Emit(); }
    void RaiseImpression(const ImpressionData& impression) { impressionSucceeded.Emit(impression); }

private:
    std::vector<std::string> _calls;
    std::string _appKey;
    bool _initialized = false;
    bool _rejectInit = false;
    bool _trackNetworkState = false;
    bool _rewardedVideoAvailable = false;
    bool _interstitialReady = false;
};

// The process-wide SDK, as the SDK offers it.
class Mediation {
public:
    static MediationSdk& Instance();
    // A fresh SDK: not initialised, nothing available, no calls, no listeners. For tests.
    static void Reset();
};

} // namespace Engine::Sdk::Ads
