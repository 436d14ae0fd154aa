#pragma once

#include "services/ads/ImpressionRevenue.h"
#include "services/ads/LiveRequest.h"
#include "services/ads/UnitShowStatus.h"

#include "platform/engine/CancellationToken.h"
#include "platform/engine/Task.h"
#include "platform/sdk/ads/MediationSdk.h"

#include <memory>
#include <optional>

namespace Halvo::Ads {

// One interstitial show: listens to the SDK's interstitial callbacks from construction to destruction, while it is
// the live request of its gate. Each callback overwrites the status.
class InterstitialRequest {
public:
    InterstitialRequest(std::shared_ptr<LiveRequestGate> gate, AnalyticsSource analytics);
    InterstitialRequest(const InterstitialRequest&) = delete;
    InterstitialRequest& operator=(const InterstitialRequest&) = delete;
    // Cancels what waits for this request (its load time-out).
    ~InterstitialRequest();

    bool IsLoaded() const;
    // Ends the load wait; the request then answers without showing.
    void Cancel() { _canceled = true; }
    // Cancelled when the request goes.
    Engine::CancellationToken lifetime() const { return _lifetime.Token(); }

    // Loads when nothing is ready and waits, a frame at a time, for the load, a load failure or Cancel; then shows
    // and waits for the show's outcome. A load that never came answers FailedToShow with the SDK's not-ready code.
    Engine::Task<AdsResponce> ShowAsync();

private:
    void Set(UnitShowStatus status, const Engine::Sdk::Ads::MediationError& error);
    bool LoadWaitOver() const;

    LiveRequest _live;
    AnalyticsSource _analytics;
    Engine::CancellationTokenSource _lifetime;
    UnitShowStatus _showStatus = UnitShowStatus::None;
    std::optional<Engine::Sdk::Ads::MediationError> _showError;
    bool _canceled = false;
};

} // namespace Halvo::Ads
