#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Game {

// What the win window shows of the player's level.
enum class ChangeLevelType : std::int32_t {
    NoChangeLevel = 0,
    ChangeLevel = 1,
    ChangeToMaxLevel = 2,
    NoChangeMaxLevel = 3,
};
HALVO_ENUM(ChangeLevelType, NoChangeLevel, ChangeLevel, ChangeToMaxLevel, NoChangeMaxLevel)

} // namespace Game
