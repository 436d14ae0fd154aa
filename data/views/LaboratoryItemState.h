/*
 * Stages of a bomb or potion, read by LaboratoryItemInfo.
 */
#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame {

enum class LaboratoryItemState : std::int32_t {
    Lock = 0,
    ReadyToOpen = 1,
    Unlock = 2,
    // 3 here but 4 in EquipmentItemState, so the numbers are not interchangeable.
    Unknown = 3,
};

HALVO_ENUM(LaboratoryItemState, Lock, ReadyToOpen, Unlock, Unknown)

} // namespace Metagame
