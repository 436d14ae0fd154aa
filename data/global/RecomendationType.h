#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Game::Statistics {

// Which mission end a subscription recommendation follows.
enum class RecomendationType : std::int32_t { WinRecomendation = 0, FailRecomendation = 1 };
HALVO_ENUM(RecomendationType, WinRecomendation, FailRecomendation)

} // namespace Game::Statistics
