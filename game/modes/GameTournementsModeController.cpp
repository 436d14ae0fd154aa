#include "game/modes/GameTournementsModeController.h"

#include "data/global/MissionProgressModel.h"
#include "data/tables/MetagameData.h"
#include "game/shared/GameModifiers.h"

#include <optional>

namespace Game::GameModes {

using Metagame::MetagameTablesData::GameTournament::SpecialModifierParamInfo;
using Metagame::MetagameTablesData::GameTournament::SpecialModifierType;

void GameTournementsModeController::InitLevelModifiers() {
    if (!ResetModifiers())
        return;
    const auto* tables = _initInfo.MetagameData;
    const auto& tournament = _initInfo.MissionProgressModel->MissionTournamentModel;
    const Metagame::MetagameTablesData::GameTournament::GameTournamentMissionData* mission = nullptr;
    for (const auto& row : tables->GameTournamentMissions)
        if (row.Id() == tournament.MissionID) {
            mission = &row;
            break;
        }
    if (!mission || !ApplyPlayerLevelAndDifficultyModifiers(mission->Difficulty()))
        return;
    for (const auto& row : tables->SpecialModifiers) {
        if (row.Id() != tournament.ModeModifiersID)
            continue;
        for (const std::optional<SpecialModifierParamInfo>& cell :
             {row.GetParam1(), row.GetParam2(), row.GetParam3(), row.GetParam4()})
            if (cell)
                ApplySpecialModifier(*cell);
        break;
    }
    ApplyTotals();
}

Engine::Routine GameTournementsModeController::InitRewards() {
    co_return;
}

void GameTournementsModeController::ApplySpecialModifier(const SpecialModifierParamInfo& info) {
    if (info.parametrs.empty())
        return;
    Game::GameModifiers& modifiers = *_initInfo.GameModifiers;
    // The cell's first value is a percent.
    const float factor = info.parametrs.front() / 100.0f + 1.0f;
    switch (info.SpecialModifierType) {
    case SpecialModifierType::EnemyHp:
        modifiers.SpecialEnemyHPModifier = factor;
        break;
    case SpecialModifierType::EnemyDmg:
        modifiers.SpecialEnemyDamageModifier = factor;
        break;
    case SpecialModifierType::EnemySpdAttack:
        modifiers.EnemySpdAttackModifier = factor;
        break;
    case SpecialModifierType::EnemyWHDmg:
        modifiers.EnemyWithPetDamageModifier = factor;
        break;
    case SpecialModifierType::EnemyWTHDmg:
        modifiers.EnemyWithoutPetDamageModifier = factor;
        break;
    case SpecialModifierType::TrapDmg:
        // The one factor that cells multiply rather than set.
        modifiers.SpecialTrapDamageModifier *= factor;
        break;
    default:
        break;
    }
}

} // namespace Game::GameModes
