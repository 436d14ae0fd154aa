#pragma once

#include "platform/engine/Task.h"

#include <string>

namespace Halvo::Core {

// Whether the internet is reachable, as the services ask it before they go online. CheckInternetConfig is the real
// check; tests and start-up may hand in others.
class IInternetCheck {
public:
    virtual ~IInternetCheck() = default;
    // Never faults: an unreachable or failed check answers false.
    virtual Engine::Task<bool> CheckInternet() = 0;
    // What the check asks, for step logs.
    virtual std::string ToLogText() const { return "internet check"; }
};

} // namespace Halvo::Core
