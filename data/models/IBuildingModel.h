#pragma once

#include "platform/runtime/DateTime.h"

namespace Metagame {

// The saved state of one building as its map button reads it. Implemented by the player state's building model
// (start-up and player state); the map tests use a double.
class IBuildingModel {
public:
    virtual ~IBuildingModel() = default;
    // The last collect, on the game clock (the later of its two stored forms).
    virtual Runtime::DateTime LastTookTime() const = 0;
};

} // namespace Metagame
