#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace UI::Tutorial {

// Which anchor of an enemy's profile a step view's highlight is placed on.
enum class TutorialTargetPart : std::int32_t { Up = 0, Middle = 1, Down = 2 };
HALVO_ENUM(TutorialTargetPart, Up, Middle, Down)

} // namespace UI::Tutorial
