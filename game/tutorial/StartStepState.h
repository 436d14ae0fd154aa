#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame {

// The map screen's start-of-session steps in the order its start-steps controller runs them; a state is finished
// once the controller has gone past it.
enum class StartStepState : std::int32_t {
    Init = 0,
    StoryDialog = 2,
    PlayerLevelUp = 3,
    AutoOffer = 4,
    Tutorial = 5,
    TakeBuffDailyGift = 6,
    AllStateCompleted = 7,
};

HALVO_ENUM(StartStepState, Init, StoryDialog, PlayerLevelUp, AutoOffer, Tutorial, TakeBuffDailyGift, AllStateCompleted)

} // namespace Metagame
