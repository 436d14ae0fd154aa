#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace UI {

// The action button's look: jump, roll to the left or right, or drop down from a beam, a hang or a wall.
enum class TypeUpButton : std::int32_t { ButtonUp = 0, ButtonLeft = 1, ButtonRight = 2, ButtonDown = 3 };
HALVO_ENUM(TypeUpButton, ButtonUp, ButtonLeft, ButtonRight, ButtonDown)

} // namespace UI
