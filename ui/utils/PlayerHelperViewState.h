#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace UI::Utils {

// What the player-helper button does on its next press, as the helper ability last asked.
enum class PlayerHelperViewState : std::int32_t {
    CommonActivateState = 0,
    SingleActivateState = 1,
    ActivateWithCancelState = 2,
    CancelActiveState = 3,
};

HALVO_ENUM(PlayerHelperViewState, CommonActivateState, SingleActivateState, ActivateWithCancelState, CancelActiveState)

enum class CooldownActivatorCancelType : std::int32_t { None = 0, NoTarget = 1 };

HALVO_ENUM(CooldownActivatorCancelType, None, NoTarget)

} // namespace UI::Utils
