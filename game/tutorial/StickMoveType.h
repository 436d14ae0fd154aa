#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Game::Tutorial {

// The stick direction a stick checker waits for.
enum class StickMoveType : std::int32_t { Right = 0, Down = 1 };

HALVO_ENUM(StickMoveType, Right, Down)

} // namespace Game::Tutorial
