#pragma once

#include "core/utils/IDisposable.h"
#include "platform/engine/Routine.h"

namespace Game::GameModes {

// One mission's mode, chosen by its mission type. The mission controller calls, in this order, InitLevelModifiers,
// InitRewards (run as a routine on its own component) and InitTraps at scene start, TakeReward at a win, and
// Dispose when the level scene goes.
class IGameModeController : public Halvo::Core::IDisposable {
public:
    // Sets this mission's multipliers.
    virtual void InitLevelModifiers() = 0;
    // Places the level's rewards and hooks the enemy spawn points.
    virtual Engine::Routine InitRewards() = 0;
    // Gives every trap its damage.
    virtual void InitTraps() = 0;
    // Settles the mode's own reward at a win.
    virtual void TakeReward() = 0;
};

} // namespace Game::GameModes
