/*
 * Stages of an equipment item, from which EquipmentItemInfo answers whether it can be opened or
 * upgraded.
 */
#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame {

enum class EquipmentItemState : std::int32_t {
    Lock = 0,
    ReadyToOpen = 1,
    Unlock = 2,
    // Separate from Unlock, so CanUpgrade is false here.
    UnlockMax = 3,
    Unknown = 4,
};

HALVO_ENUM(EquipmentItemState, Lock, ReadyToOpen, Unlock, UnlockMax, Unknown)

} // namespace Metagame
