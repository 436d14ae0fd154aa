/*
 * Reduces the SDK's rewarded-video callbacks to one answer. The constructor subscribes handlers
 * that write the status and error, while ShowAsync polls IsDecided and returns both. A reward
 * overwrites whatever is stored; a close or a failure counts only when nothing came before it.
 */
#include "services/ads/RewardedVideoRequest.h"

#include "services/ads/NextFrame.h"

#include "platform/engine/Time.h"
#include "platform/runtime/Log.h"

namespace Halvo::Ads {

namespace {

// Stored on a reward or a close, to tell "answered without error" from the empty optional of an
// SDK that never answered.
const Engine::Sdk::Ads::MediationError noError{};

} // namespace

RewardedVideoRequest::RewardedVideoRequest(std::shared_ptr<LiveRequestGate> gate, AnalyticsSource analytics)
    : _live(std::move(gate))
    , _analytics(std::move(analytics)) {
    using Runtime::Log;
    Engine::Sdk::Ads::MediationSdk& sdk = Engine::Sdk::Ads::Mediation::Instance();
    auto& events = sdk.rewardedVideo;
    _live.Listen(events.rewarded, [this](const std::string& placement) { OnRewarded(placement); });
    _live.Listen(events.closed, [this] { OnClosed(); });
    _live.Listen(events.showFailed, [this](const Engine::Sdk::Ads::MediationError& error) { OnShowFailed(error); });
    // This handler and the four below it only log; they leave the outcome alone.
    _live.Listen(events.opened, [] { Log::Info("MediationAdsModule rewarded video opened"); });
    _live.Listen(events.started, [] { Log::Info("MediationAdsModule rewarded video started"); });
    _live.Listen(events.ended, [] { Log::Info("MediationAdsModule rewarded video ended"); });
    _live.Listen(events.availabilityChanged, [](bool available) {
        Log::Info(std::string("MediationAdsModule rewarded video availability ") + (available ? "true" : "false"));
    });
    _live.Listen(events.clicked, [](const std::string& placement) {
        Log::Info("MediationAdsModule rewarded video clicked " + placement);
    });
    _live.Listen(sdk.impressionSucceeded,
                 [this](const Engine::Sdk::Ads::ImpressionData& impression) { OnImpression(impression); });
}

Engine::Task<AdsResponce> RewardedVideoRequest::ShowAsync() {
    while (!IsDecided())
        co_await NextFrame();
    co_return AdsResponce(_showStatus, _showError);
}

bool RewardedVideoRequest::IsDecided() const {
    // A superseded request gets no more callbacks, so without this exit one still at None would
    // poll forever.
    if (!_live.isLive())
        return true;
    switch (_showStatus) {
    case UnitShowStatus::None:
        return false;
    case UnitShowStatus::CancelShow:
        // With a close in frame 100, frames 100 and 101 keep waiting and frame 102 decides. A
        // reward in frame 101 replaces the status and is the answer.
        return Engine::Time::frameCount() > _closedFrame + 1;
    case UnitShowStatus::FailedToShow:
    case UnitShowStatus::UserEarnedReward:
        return true;
    }
    return true;
}

// Has no check of the earlier status, unlike the other two outcomes, so that a reward arriving
// after the close still counts.
void RewardedVideoRequest::OnRewarded(const std::string& placement) {
    Runtime::Log::Info("MediationAdsModule rewarded video rewarded " + placement);
    _showStatus = UnitShowStatus::UserEarnedReward;
    _showError = noError;
}

void RewardedVideoRequest::OnClosed() {
    Runtime::Log::Info("MediationAdsModule rewarded video closed");
    // Keeps a close that follows the reward from turning it into a skip.
    if (_showStatus != UnitShowStatus::None)
        return;
    _showStatus = UnitShowStatus::CancelShow;
    _showError = noError;
    _closedFrame = Engine::Time::frameCount();
}

void RewardedVideoRequest::OnShowFailed(const Engine::Sdk::Ads::MediationError& error) {
    Runtime::Log::Info("MediationAdsModule rewarded video show failed " + std::to_string(error.code) + " " +
                       error.description);
    // The first outcome stands: a failure after a close leaves CancelShow and its error record.
    if (_showStatus != UnitShowStatus::None)
        return;
    _showStatus = UnitShowStatus::FailedToShow;
    _showError = error;
}

void RewardedVideoRequest::OnImpression(const Engine::Sdk::Ads::ImpressionData& impression) {
    ReportImpressionRevenue(_analytics(), impression);
}

} // namespace Halvo::Ads
