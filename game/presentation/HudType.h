#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace UI {

// Which HUD variant a level plays with: the virtual joystick, or the left, right and action buttons.
enum class HudType : std::int32_t { HUD_FIRST = 0, HUD_SECOND = 1 };
HALVO_ENUM(HudType, HUD_FIRST, HUD_SECOND)

} // namespace UI
