#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Game::Units::Enemies {

// Marks an enemy that a tutorial step points at.
enum class TutorialTargetType : std::int32_t { None = 0, CommonTarget = 1 };
HALVO_ENUM(TutorialTargetType, None, CommonTarget)

} // namespace Game::Units::Enemies
