/*
 * Runs one interstitial from loading to its result by turning SDK callbacks into a status that a
 * coroutine polls once per frame. The constructor subscribes to the events through _live, and the
 * handlers record what happened with Set; the impression handler only reports revenue. ShowAsync
 * loads an advert if none is ready, shows it, and waits until the status is no longer None. Both
 * waits also end when _live stops being live.
 */
#include "services/ads/InterstitialRequest.h"

#include "services/ads/NextFrame.h"

#include "platform/runtime/Log.h"

namespace Halvo::Ads {

namespace {

const Engine::Sdk::Ads::MediationError noError{};

void LogCallback(const char* what) {
    Runtime::Log::Info(std::string("MediationAdsModule interstitial ") + what);
}

void LogError(const char* what, const Engine::Sdk::Ads::MediationError& error) {
    Runtime::Log::Info(std::string("MediationAdsModule interstitial ") + what + " " + std::to_string(error.code) + " " +
                       error.description);
}

} // namespace

InterstitialRequest::InterstitialRequest(std::shared_ptr<LiveRequestGate> gate, AnalyticsSource analytics)
    : _live(std::move(gate))
    , _analytics(std::move(analytics)) {
    using Engine::Sdk::Ads::MediationError;
    Engine::Sdk::Ads::MediationSdk& sdk = Engine::Sdk::Ads::Mediation::Instance();
    auto& events = sdk.interstitial;
    _live.Listen(events.ready, [this] {
        LogCallback("ready");
        // None means nothing final has happened yet. It also clears an earlier load failure, which
        // would otherwise end the wait for the show at once.
        Set(UnitShowStatus::None, noError);
    });
    _live.Listen(events.loadFailed, [this](const MediationError& error) {
        LogError("load failed", error);
        Set(UnitShowStatus::FailedToShow, error);
    });
    _live.Listen(events.showSucceeded, [this] {
        LogCallback("show succeeded");
        Set(UnitShowStatus::UserEarnedReward, noError);
    });
    _live.Listen(events.showFailed, [this](const MediationError& error) {
        LogError("show failed", error);
        Set(UnitShowStatus::FailedToShow, error);
    });
    _live.Listen(events.clicked, [this] {
        LogCallback("clicked");
        Set(UnitShowStatus::UserEarnedReward, noError);
    });
    _live.Listen(events.opened, [this] {
        LogCallback("opened");
        Set(UnitShowStatus::None, noError);
    });
    _live.Listen(events.closed, [this] {
        LogCallback("closed");
        Set(UnitShowStatus::CancelShow, noError);
    });
    _live.Listen(sdk.impressionSucceeded, [this](const Engine::Sdk::Ads::ImpressionData& impression) {
        ReportImpressionRevenue(_analytics(), impression);
    });
}

InterstitialRequest::~InterstitialRequest() {
    _lifetime.Cancel();
}

bool InterstitialRequest::IsLoaded() const {
    return Engine::Sdk::Ads::Mediation::Instance().IsInterstitialReady();
}

// Writes both fields together, so the error of an earlier failure doesn't stay beside a newer
// status.
void InterstitialRequest::Set(UnitShowStatus status, const Engine::Sdk::Ads::MediationError& error) {
    _showStatus = status;
    _showError = error;
}

// Asks the SDK whether an advert is loaded instead of relying on the ready event, so the wait also
// ends if that event was not seen.
bool InterstitialRequest::LoadWaitOver() const {
    return _showStatus == UnitShowStatus::FailedToShow || IsLoaded() || _canceled || !_live.isLive();
}

Engine::Task<AdsResponce> InterstitialRequest::ShowAsync() {
    // Clears a cancel left from before, which would end the load wait without a single frame
    // passing.
    _canceled = false;
    if (!IsLoaded()) {
        Engine::Sdk::Ads::Mediation::Instance().LoadInterstitial();
        while (!LoadWaitOver())
            co_await NextFrame();
    }
    // Asked again because the wait can also end by failure, cancel or a closed gate. A load
    // failure the SDK reported is returned with its own error.
    if (!IsLoaded()) {
        // Timed out with no word from the SDK: answer as the SDK does for an advert that isn't ready.
        if (_canceled && _showStatus == UnitShowStatus::None)
            Set(UnitShowStatus::FailedToShow,
                {Engine::Sdk::Ads::MediationSdk::notReadyCode, "no interstitial loaded within the time-out"});
        co_return AdsResponce(_showStatus, _showError);
    }
    Engine::Sdk::Ads::Mediation::Instance().ShowInterstitial();
    // _canceled is not looked at here: it limits loading only, and an advert on screen may run as
    // long as it likes. If the gate ends the wait, the status returned can still be None.
    while (_showStatus == UnitShowStatus::None && _live.isLive())
        co_await NextFrame();
    co_return AdsResponce(_showStatus, _showError);
}

} // namespace Halvo::Ads
