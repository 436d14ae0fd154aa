/*
 * Simulates an ad-mediation SDK: operations are logged, then answered from a few flags that the
 * driving code sets, with failures of loading and showing sent as signals. One shared instance is
 * created on demand and can be swapped for a fresh one.
 */
#include "platform/sdk/ads/MediationSdk.h"

#include "platform/runtime/ResetHooks.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Engine::Sdk::Ads {

namespace {

std::unique_ptr<MediationSdk>& InstanceSlot() {
    static std::unique_ptr<MediationSdk> instance;
    static const Runtime::ResetHooks::Registration reset("Engine::Sdk::Ads", &Mediation::Reset);
    return instance;
}

} // namespace

void MediationSdk::ValidateIntegration() {
    _calls.push_back("ValidateIntegration");
}

void MediationSdk::Init(const std::string& appKey) {
    // Logged before the checks, so refused attempts count too. A throw leaves the key and the
    // initialised state unchanged.
    _calls.push_back("Init");
    if (appKey.empty())
        throw std::invalid_argument("Mediation SDK: the application key is empty");
    if (_rejectInit)
        throw std::runtime_error("Mediation SDK: initialisation was refused");
    _appKey = appKey;
    _initialized = true;
}

void MediationSdk::ShouldTrackNetworkState(bool track) {
    _calls.push_back(std::string("ShouldTrackNetworkState:") + (track ? "true" : "false"));
    _trackNetworkState = track;
}

void MediationSdk::ShowRewardedVideo() {
    _calls.push_back("ShowRewardedVideo");
    if (!IsRewardedVideoAvailable()) {
        rewardedVideo.showFailed.Emit(MediationError{notReadyCode, "no rewarded video to show"});
        return;
    }
    // Using up the video goes through the setter, so listeners hear availabilityChanged(false);
    // the interstitial's flag below is cleared silently.
    SetRewardedVideoAvailable(false);
}

void MediationSdk::LoadInterstitial() {
    _calls.push_back("LoadInterstitial");
    if (!_initialized)
        interstitial.loadFailed.Emit(MediationError{notInitializedCode, "the SDK is not initialised"});
}

void MediationSdk::ShowInterstitial() {
    _calls.push_back("ShowInterstitial");
    if (!IsInterstitialReady()) {
        interstitial.showFailed.Emit(MediationError{notReadyCode, "no interstitial to show"});
        return;
    }
    _interstitialReady = false;
}

int MediationSdk::CountCalls(const std::string& call) const {
    return static_cast<int>(std::count(_calls.begin(), _calls.end(), call));
}

void MediationSdk::SetRewardedVideoAvailable(bool available) {
    if (_rewardedVideoAvailable == available)
        return;
    // Stored before the signal, so a listener that queries the SDK sees the new value.
    _rewardedVideoAvailable = available;
    rewardedVideo.availabilityChanged.Emit(available);
}

void MediationSdk::RaiseInterstitialReady() {
    _interstitialReady = true;
    interstitial.ready.Emit();
}

MediationSdk& Mediation::Instance() {
    auto& instance = InstanceSlot();
    if (!instance)
        instance = std::make_unique<MediationSdk>();
    return *instance;
}

void Mediation::Reset() {
    // Destroys the previous object, so references taken earlier from Instance() must not be used
    // after this.
    InstanceSlot() = std::make_unique<MediationSdk>();
}

} // namespace Engine::Sdk::Ads
