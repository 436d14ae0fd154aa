#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame {

// What a tournament mission shows: the first unmet requirement, or how far it was played.
enum class GameTournamentMissionState : std::int32_t {
    MissionRequirement = 0,
    HelperRequirement = 1,
    ReadyToStart = 2,
    RewardReady = 3,
    RewardCollected = 4,
};
HALVO_ENUM(GameTournamentMissionState, MissionRequirement, HelperRequirement, ReadyToStart, RewardReady,
           RewardCollected)

} // namespace Metagame
