#include "game/modes/StandartModeController.h"

#include "game/shared/GameModifiers.h"

namespace Game::GameModes {

Engine::Routine StandartModeController::InitRewards() {
    co_return;
}

void StandartModeController::ApplyCurrentLevelModifiers(std::int32_t difficultyID) const {
    if (!ApplyPlayerLevelAndDifficultyModifiers(difficultyID))
        return;
    ApplyAdaptiveDifficultyModifiers(_initInfo.GameModifiers, _initInfo.GameProgressModel, difficultyID);
    ApplyTotals();
}

} // namespace Game::GameModes
