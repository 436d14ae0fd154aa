#pragma once

#include "game/modes/GameTournementsModeController.h"

namespace Game::GameModes {

class DestroyModeController final : public GameTournementsModeController {
public:
    using GameTournementsModeController::GameTournementsModeController;
};

} // namespace Game::GameModes
