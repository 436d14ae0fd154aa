#pragma once

#include "core/utils/IDisposable.h"
#include "data/models/Price.h"

namespace Metagame {

// What the map root asks of the events controller: the running event's extra reward for a story or raid mission,
// an empty price while no event runs.
class IGameEventsController : public Halvo::Core::IDisposable {
public:
    virtual Price GetAdditinalReward() = 0;
};

} // namespace Metagame
