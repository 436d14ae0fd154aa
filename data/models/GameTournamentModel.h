#pragma once

#include "data/models/OtherSavedKeys.h"
#include "platform/runtime/Record.h"

#include <cstdint>

namespace Metagame {

// The saved weekly tournament; the tournament feature keeps the week's data among the other saved keys.
struct GameTournamentModel {
    // Tick count of the last weekly generation.
    std::int64_t LastWeeklyGeneratedTicks = 0;
    OtherSavedKeys otherSavedKeys;

    bool operator==(const GameTournamentModel&) const = default;

    HALVO_FIELDS(GameTournamentModel, HALVO_FIELD(LastWeeklyGeneratedTicks, "LastWeeklyGeneratedTicks"))
};

HALVO_KEEP_OTHER_SAVED_KEYS(GameTournamentModel)

} // namespace Metagame
