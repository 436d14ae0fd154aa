#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace UI::Elements {

// The path of a reward flight: square-root eased on one axis, or straight.
enum class TrajectoryType : std::int32_t {
    AXIS_X_SQRT = 0,
    AXIS_Y_SQRT = 1,
    DIRECT = 2,
};
HALVO_ENUM(TrajectoryType, AXIS_X_SQRT, AXIS_Y_SQRT, DIRECT)

} // namespace UI::Elements
