#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame {

// Progress of the map visit's story dialog.
enum class StoryDialogState : std::int32_t {
    NotInited = 0,
    Inited = 1,
    Finished = 2,
};
HALVO_ENUM(StoryDialogState, NotInited, Inited, Finished)

} // namespace Metagame
