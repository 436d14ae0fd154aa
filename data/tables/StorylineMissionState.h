#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame {

// What a story mission is to the player right now; the storyline controller gives one to every mission row.
enum class StorylineMissionState : std::int32_t {
    Unknown = 0,
    DisableByStory = 1,
    DisableByPlayer = 2,
    Enable = 3,
    Completed = 4,
};

HALVO_ENUM(StorylineMissionState, Unknown, DisableByStory, DisableByPlayer, Enable, Completed)

} // namespace Metagame
