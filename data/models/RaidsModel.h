#pragma once

#include "data/models/OtherSavedKeys.h"
#include "platform/runtime/Record.h"

#include <cstdint>

namespace Metagame {

// The saved raid pool; the raids feature keeps its missions and state among the other saved keys.
struct RaidsModel {
    // Tick count of the next refill; 0 when none.
    std::int64_t NextRaidRefillTime = 0;
    OtherSavedKeys otherSavedKeys;

    bool operator==(const RaidsModel&) const = default;

    HALVO_FIELDS(RaidsModel, HALVO_FIELD(NextRaidRefillTime, "NextRaidRefillTime"))
};

HALVO_KEEP_OTHER_SAVED_KEYS(RaidsModel)

} // namespace Metagame
