#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Game::Tutorial {

// What a tutorial step asks of an item of the player's.
enum class OperationItemType : std::int32_t {
    Unlock = 0,
    Create = 1,
    Upgrade = 2,
    Upgrade_Gems = 3,
    Equip = 4,
};

HALVO_ENUM(OperationItemType, Unlock, Create, Upgrade, Upgrade_Gems, Equip)

} // namespace Game::Tutorial
