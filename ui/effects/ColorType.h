#pragma once

#include "platform/runtime/Enum.h"

namespace UI::Effects {

// The colour a text burst takes.
enum class ColorType { Blue = 0, Yellow = 1 };

HALVO_ENUM(ColorType, Blue, Yellow)

} // namespace UI::Effects
