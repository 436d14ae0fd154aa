#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Game::Tutorial {

// How a union checker combines its checkers.
enum class TutorialCheckersUnionType : std::int32_t { OR = 0, AND = 1 };

HALVO_ENUM(TutorialCheckersUnionType, OR, AND)

} // namespace Game::Tutorial
