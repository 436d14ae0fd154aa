#pragma once

#include "game/modes/StandartModeController.h"

namespace Game::GameModes {

// A raid: the player-level factors of the player's level, the difficulty row and the adaptive difficulty of the
// raid mission's difficulty.
class RaidModeController : public StandartModeController {
public:
    using StandartModeController::StandartModeController;

    void Dispose() override {}
    void InitLevelModifiers() override;
};

} // namespace Game::GameModes
