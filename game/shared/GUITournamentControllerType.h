#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Game::GameModes {

// How the tournament HUD shows a goal: a count up to the target, or a clock running down.
enum class GUITournamentControllerType : std::int32_t { Counter = 0, Timer = 1 };
HALVO_ENUM(GUITournamentControllerType, Counter, Timer)

} // namespace Game::GameModes
