#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace UI::Map {

enum class ScrollType : std::int32_t {
    Idle = 0,
    // An animated scroll runs; drags are ignored meanwhile.
    ScrollToPosition = 1,
    // Gliding on after a drag.
    ScrollFinishing = 2,
};

HALVO_ENUM(ScrollType, Idle, ScrollToPosition, ScrollFinishing)

} // namespace UI::Map
