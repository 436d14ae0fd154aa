#pragma once

#include "core/utils/IDisposable.h"
#include "data/models/Price.h"

namespace Metagame::Events {

// A running timed event, whatever its kind.
class IGameEvent : public Halvo::Core::IDisposable {
public:
    // The extra reward of a story or raid mission while the event runs; empty for none.
    virtual Price GetAdditinalReward() = 0;
    // Pushes the event's mission, track and premium records again.
    virtual void ForceRefresh() = 0;
    // Pushes the track again.
    virtual void ForceRewardRefresh() = 0;
};

} // namespace Metagame::Events
