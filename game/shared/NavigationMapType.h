#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Game {

// Where a mission is left for. The mission controller GameController names it as its own nested type.
enum class NavigationMapType : std::int32_t {
    Restart = 0,
    ToMap = 1,
    ToTown = 2,
    Laboratory = 3,
    Smithy = 4,
    ToRaids = 5,
    Helpers = 6,
    ToEvents = 7,
    GameTournament = 8,
    GameTournamentReward = 9,
    Subscription = 10,
};
HALVO_ENUM(NavigationMapType, Restart, ToMap, ToTown, Laboratory, Smithy, ToRaids, Helpers, ToEvents, GameTournament,
           GameTournamentReward, Subscription)

} // namespace Game
