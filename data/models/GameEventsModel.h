#pragma once

#include "data/models/OtherSavedKeys.h"
#include "platform/runtime/Record.h"

namespace Metagame {

// The saved timed events; the events feature keeps its records among the other saved keys.
struct GameEventsModel {
    OtherSavedKeys otherSavedKeys;

    bool operator==(const GameEventsModel&) const = default;

    HALVO_FIELDS(GameEventsModel)
};

HALVO_KEEP_OTHER_SAVED_KEYS(GameEventsModel)

} // namespace Metagame
