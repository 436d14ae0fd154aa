#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Game::Units::Enemies {

// How a tree's distance test compares.
enum class CompareOperator : std::int32_t { Greater = 1, Less = 2, Equals = 3 };
HALVO_ENUM(CompareOperator, Greater, Less, Equals)

} // namespace Game::Units::Enemies
