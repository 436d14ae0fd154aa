#pragma once

#include "game/modes/StandartModeController.h"

namespace Game::GameModes {

// A story mission: the player-level factors of the mission's target level, the mission row's own difficulty, the
// adaptive difficulty and the adaptive power of the mission's hero.
class StorylineModeController : public StandartModeController {
public:
    using StandartModeController::StandartModeController;

    void Dispose() override {}
    void InitLevelModifiers() override;
};

} // namespace Game::GameModes
