#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame::MetagameTablesData::Chests {

// The state of one chest slot. Saved state stores the integers: never renumber.
enum class StateChest : std::int32_t {
    Empty = 0,
    ReadyUnlock = 1,
    Unlocking = 2,
    ReadyOpen = 3,
    RequirementAnotherChest = 4,
    StashChest = 5,
    FreeChest = 6,
    Open = 7,
};

HALVO_ENUM(StateChest, Empty, ReadyUnlock, Unlocking, ReadyOpen, RequirementAnotherChest, StashChest, FreeChest, Open)

} // namespace Metagame::MetagameTablesData::Chests
