#pragma once

#include "services/ads/ImpressionRevenue.h"
#include "services/ads/LiveRequest.h"
#include "services/ads/UnitShowStatus.h"

#include "platform/engine/Task.h"
#include "platform/sdk/ads/MediationSdk.h"

#include <memory>
#include <optional>
#include <string>

namespace Halvo::Ads {

// One rewarded show: listens to the SDK's rewarded-video callbacks from construction to destruction, while it is
// the live request of its gate.
class RewardedVideoRequest {
public:
    RewardedVideoRequest(std::shared_ptr<LiveRequestGate> gate, AnalyticsSource analytics);
    RewardedVideoRequest(const RewardedVideoRequest&) = delete;
    RewardedVideoRequest& operator=(const RewardedVideoRequest&) = delete;

    // Polls once per frame until the advert is decided. A close is taken as a skip only once the frame after the
    // close's own frame has passed, as networks may send the reward just after the close; a reward by then wins.
    Engine::Task<AdsResponce> ShowAsync();

private:
    void OnRewarded(const std::string& placement);
    void OnClosed();
    void OnShowFailed(const Engine::Sdk::Ads::MediationError& error);
    void OnImpression(const Engine::Sdk::Ads::ImpressionData& impression);
    bool IsDecided() const;

    LiveRequest _live;
    AnalyticsSource _analytics;
    UnitShowStatus _showStatus = UnitShowStatus::None;
    std::optional<Engine::Sdk::Ads::MediationError> _showError;
    int _closedFrame = 0;
};

} // namespace Halvo::Ads
