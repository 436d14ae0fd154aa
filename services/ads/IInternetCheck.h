#pragma once

#include "platform/engine/Task.h"

#include <string>

namespace Halvo::Ads {

// Whether the internet can be reached, asked before a rewarded video that the SDK does not have.
class IInternetCheck {
public:
    virtual ~IInternetCheck() = default;
    // Never faults: an unreachable or failed check answers false.
    virtual Engine::Task<bool> CheckInternet() = 0;
    virtual std::string ToLogText() const = 0;
};

// The engine's reachability flag: any network counts as the internet.
class ReachabilityInternetCheck final : public IInternetCheck {
public:
    Engine::Task<bool> CheckInternet() override;
    std::string ToLogText() const override { return "ReachabilityInternetCheck"; }
};

} // namespace Halvo::Ads
