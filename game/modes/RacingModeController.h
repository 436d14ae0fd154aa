#pragma once

#include "game/modes/GameTournementsModeController.h"

namespace Game::GameModes {

class RacingModeController final : public GameTournementsModeController {
public:
    using GameTournementsModeController::GameTournementsModeController;
};

} // namespace Game::GameModes
