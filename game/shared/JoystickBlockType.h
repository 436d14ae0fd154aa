#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace UI {

// Which directions of the move stick stay blocked; the hero blocks all while the HUD is hidden, tutorial steps set
// their own.
enum class JoystickBlockType : std::int32_t {
    NONE = 0,
    All = 1,
    AllExceptUp = 2,
    AllExceptDown = 3,
    AllExceptLeft = 4,
    AllExceptRight = 5,
};
HALVO_ENUM(JoystickBlockType, NONE, All, AllExceptUp, AllExceptDown, AllExceptLeft, AllExceptRight)

} // namespace UI
