#pragma once

#include "platform/runtime/Record.h"

#include <cstdint>

namespace Halvo::Core::TimeUtils {

// The user record of the last save's time: the device's local time then, in 100-ns ticks.
struct UserTimeSave {
    std::int64_t Ticks = 0;

    HALVO_FIELDS(UserTimeSave, HALVO_FIELD(Ticks, "Ticks"))
};

} // namespace Halvo::Core::TimeUtils
