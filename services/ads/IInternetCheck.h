#pragma once

#include "core/connectivity/IInternetCheck.h"

#include "platform/engine/Task.h"

#include <string>

namespace Halvo::Ads {

// Whether the internet can be reached, asked before a rewarded video that the SDK does not have.
using Halvo::Core::IInternetCheck;

// The engine's reachability flag: any network counts as the internet.
class ReachabilityInternetCheck final : public IInternetCheck {
public:
    Engine::Task<bool> CheckInternet() override;
    std::string ToLogText() const override { return "ReachabilityInternetCheck"; }
};

} // namespace Halvo::Ads
