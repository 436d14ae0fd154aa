#pragma once

#include "platform/sdk/ads/MediationError.h"

#include <optional>

namespace Halvo::Ads {

enum class UnitShowStatus { None = 0, FailedToShow = 1, CancelShow = 2, UserEarnedReward = 3 };

// A request's answer: its status and the SDK's error record (a record with code 0 means no error; none when the
// SDK never answered).
class AdsResponce {
public:
    AdsResponce(UnitShowStatus showStatus, std::optional<Engine::Sdk::Ads::MediationError> showError)
        : _showStatus(showStatus)
        , _showError(std::move(showError)) {}

    const std::optional<Engine::Sdk::Ads::MediationError>& ShowError() const { return _showError; }
    UnitShowStatus ShowStatus() const { return _showStatus; }

private:
    UnitShowStatus _showStatus;
    std::optional<Engine::Sdk::Ads::MediationError> _showError;
};

} // namespace Halvo::Ads
