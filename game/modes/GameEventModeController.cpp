#include "game/modes/GameEventModeController.h"

#include "data/tables/MetagameData.h"

namespace Game::GameModes {

void GameEventModeController::InitLevelModifiers() {
    if (!ResetModifiers())
        return;
    // None for a type outside the event table.
    if (const auto* missions = _initInfo.MetagameData->GetEventMissionData(GetGameEventType()))
        ApplyMissionRowModifiers(*missions);
}

} // namespace Game::GameModes
