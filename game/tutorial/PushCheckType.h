#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Game::Tutorial {

// What counts as a push of a button: held (DownUp), pressed once (Down), or let go after a press (Up).
enum class PushCheckType : std::int32_t { DownUp = 0, Down = 1, Up = 2 };

HALVO_ENUM(PushCheckType, DownUp, Down, Up)

} // namespace Game::Tutorial
