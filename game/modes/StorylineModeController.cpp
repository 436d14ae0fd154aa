/*
 * Sets a story mission's multipliers from its StorylineMissions row: the level, difficulty,
 * adaptive difficulty and hero power factors in turn, then the totals.
 */
#include "game/modes/StorylineModeController.h"

#include "data/global/MissionProgressModel.h"
#include "data/tables/MetagameData.h"
#include "game/shared/GameModifiers.h"

namespace Game::GameModes {

void StorylineModeController::InitLevelModifiers() {
    if (!ResetModifiers())
        return;
    const auto* tables = _initInfo.MetagameData;
    Game::GameModifiers* modifiers = _initInfo.GameModifiers;
    const Metagame::MetagameTablesData::StorylineMissionData* mission = nullptr;
    // The first row with the mission's id is taken, and later duplicates are ignored.
    for (const auto& row : tables->StorylineMissions)
        if (row.ID() == _initInfo.MissionProgressModel->MissionID) {
            mission = &row;
            break;
        }
    // Without a matching row the modifiers stay as ResetModifiers left them, and not even
    // ApplyTotals runs.
    if (!mission)
        return;
    ApplyPlayerLevelModifiers(modifiers, tables->GetPlayerLevelData(mission->TargetPlayerLevel()));
    ApplyDifficultyModifiers(modifiers, mission);
    ApplyAdaptiveDifficultyModifiers(modifiers, _initInfo.GameProgressModel, mission->Difficulty());
    ApplyAdaptivePowerModifiers(modifiers, tables, _initInfo.Inventory, mission->Hero(),
                                static_cast<float>(mission->PowerRequirement()));
    ApplyTotals();
}

} // namespace Game::GameModes
