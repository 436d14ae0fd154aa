/*
 * Gives a lever and the objects it switches a common two-way state.
 */
#pragma once

#include "platform/runtime/Enum.h"

namespace Game::Switching {

enum class SwittcherState { Off = 0, On = 1 };
HALVO_ENUM(SwittcherState, Off, On)

} // namespace Game::Switching
