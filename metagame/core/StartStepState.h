#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame {

// The order of the map visit's full-screen moments; values as saved.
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

enum class StoryDialogState : std::int32_t {
    NotInited = 0,
    Inited = 1,
    Finished = 2,
};
HALVO_ENUM(StoryDialogState, NotInited, Inited, Finished)

} // namespace Metagame
