/*
 * Sets a raid's multipliers from its RaidMissions row, provided ResetModifiers first reports true.
 */
#include "game/modes/RaidModeController.h"

#include "data/tables/MetagameData.h"

namespace Game::GameModes {

void RaidModeController::InitLevelModifiers() {
    if (ResetModifiers())
        ApplyMissionRowModifiers(_initInfo.MetagameData->RaidMissions);
}

} // namespace Game::GameModes
