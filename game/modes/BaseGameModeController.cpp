/*
 * Works out how much stronger or weaker a mission's enemies and traps are, from the player's
 * level, the difficulty, the adaptive difficulty and the hero's power. Each Apply step overwrites
 * only its own source's three factors in one shared modifiers record, so these steps can run in
 * any order among themselves. ResetModifiers has to come before them, and ApplyTotals after them,
 * since the totals are not kept up to date by themselves. The protected methods are const because
 * they leave the controller alone; the record they point to does change.
 */
#include "game/modes/BaseGameModeController.h"

#include "data/inventory/Inventory.h"
#include "data/models/GameProgressModel.h"
#include "data/tables/IDifficultyData.h"
#include "data/tables/MetagameData.h"
#include "data/tables/PlayerLevelData.h"
#include "game/shared/GameModifiers.h"

namespace Game::GameModes {

using Metagame::MetagameTablesData::Modifiers::PowerConditionType;

void BaseGameModeController::ApplyPlayerLevelModifiers(Game::GameModifiers* gameModifiers,
                                                       const Metagame::MetagameTablesData::PlayerLevelData* plData) {
    if (!gameModifiers || !plData)
        return;
    // The row holds percents: 150 becomes 1.5, and 100 becomes 1, which leaves the total as it is.
    gameModifiers->PlayerLevelEnemyHPModifier = plData->EnemyHP() / 100.0f;
    gameModifiers->PlayerLevelEnemyDamageModifier = plData->EnemyDamage() / 100.0f;
    gameModifiers->PlayerLevelTrapDamageModifier = plData->TrapDamage() / 100.0f;
}

void BaseGameModeController::ApplyDifficultyModifiers(
    Game::GameModifiers* gameModifiers, const Metagame::MetagameTablesData::IDifficultyData* difficultyData) {
    if (!gameModifiers || !difficultyData)
        return;
    // These values are used as factors directly, so unlike the player-level percents they are not
    // divided by 100.
    gameModifiers->DifficultyEnemyHPModifier = difficultyData->HealthEnemyKoef();
    gameModifiers->DifficultyEnemyDamageModifier = difficultyData->DamageEnemyKoef();
    gameModifiers->DifficultyTrapDamageModifier = difficultyData->DamageTrapKoef();
}

void BaseGameModeController::ApplyAdaptiveDifficultyModifiers(Game::GameModifiers* gameModifiers,
                                                              const Metagame::GameProgressModel* gameProgressModel,
                                                              std::int32_t baseDifficulty) {
    if (!gameModifiers || !gameProgressModel)
        return;
    const float modifier = gameProgressModel->GetAdaptiveModifiersModel().GetModifier(baseDifficulty);
    gameModifiers->AdaptiveEnemyHPModifier = modifier;
    gameModifiers->AdaptiveEnemyDamageModifier = modifier;
    gameModifiers->AdaptiveTrapDamageModifier = modifier;
}

void BaseGameModeController::ApplyAdaptivePowerModifiers(Game::GameModifiers* gameModifiers,
                                                         const Metagame::MetagameTablesData::MetagameData* metagameData,
                                                         const Metagame::Inventory::Inventory* inventory,
                                                         Metagame::HeroType heroType, float powerRequirement) {
    if (!gameModifiers || !metagameData || !inventory)
        return;
    const float power = inventory->GetHeroPower(heroType);
    for (const auto& row : metagameData->AdaptivePowerModifiersData) {
        // The condition scales the mission's requirement. With a requirement of 1000, a More row
        // of 1.5 has a threshold of 1500 and is met by a power of 1600, while a Less row of 0.5 is
        // met only below 500. A power of 1000 meets neither.
        const float threshold = row.ConditionParam() * powerRequirement;
        const bool matches = (row.GetPowerConditionType() == PowerConditionType::More && power > threshold) ||
                             (row.GetPowerConditionType() == PowerConditionType::Less && power < threshold);
        if (!matches)
            continue;
        gameModifiers->AdaptivePowerEnemyHPModifier = row.HealthEnemyKoef();
        gameModifiers->AdaptivePowerEnemyDamageModifier = row.DamageEnemyKoef();
        gameModifiers->AdaptivePowerTrapDamageModifier = row.DamageTrapKoef();
        // The first match ends the search, so the order of the table rows matters. If a More row
        // of 1.5 stands before a More row of 2, a power of 2500 against a requirement of 1000
        // takes the 1.5 row.
        return;
    }
}

bool BaseGameModeController::ResetModifiers() const {
    if (!_initInfo.GameModifiers)
        return false;
    // The reset comes before the check of the other objects, so the factors are cleared even when
    // the result is false.
    _initInfo.GameModifiers->Resrt();
    return _initInfo.MetagameData && _initInfo.MissionProgressModel;
}

bool BaseGameModeController::ApplyPlayerLevelAndDifficultyModifiers(std::int32_t difficultyID) const {
    const auto* tables = _initInfo.MetagameData;
    const auto* level =
        _initInfo.Inventory ? _initInfo.Inventory->GetItemByCurrencyType(Metagame::CurrencyType::PlayerLevel) : nullptr;
    if (!tables || !level)
        return false;
    // The count of the player-level item is the level itself: a count of 7 looks up the row of
    // level 7. A missing row leaves the level factors unchanged.
    ApplyPlayerLevelModifiers(_initInfo.GameModifiers, tables->GetPlayerLevelData(level->Count()));
    // Only the first row with the id is applied. An id found in no row leaves the difficulty
    // factors as they were, and the method still returns true.
    for (const auto& row : tables->Difficulties)
        if (row.ID() == difficultyID) {
            ApplyDifficultyModifiers(_initInfo.GameModifiers, &row);
            break;
        }
    return true;
}

void BaseGameModeController::ApplyTotals() const {
    Game::GameModifiers* m = _initInfo.GameModifiers;
    if (!m)
        return;
    // The factors multiply, so a source at 1 has no effect and a source at 0 makes the total 0.
    // For example, 1.5 × 2 × 1 × 0.5 × 1 gives 1.5. The special factors are read here but set by
    // none of the methods above, so a mode that uses them must set them before this call.
    m->TotalEnemyHPModifier = m->PlayerLevelEnemyHPModifier * m->DifficultyEnemyHPModifier *
                              m->AdaptiveEnemyHPModifier * m->AdaptivePowerEnemyHPModifier * m->SpecialEnemyHPModifier;
    m->TotalEnemyDamageModifier = m->PlayerLevelEnemyDamageModifier * m->DifficultyEnemyDamageModifier *
                                  m->AdaptiveEnemyDamageModifier * m->AdaptivePowerEnemyDamageModifier *
                                  m->SpecialEnemyDamageModifier;
    m->TotalTrapDamageModifier = m->PlayerLevelTrapDamageModifier * m->DifficultyTrapDamageModifier *
                                 m->AdaptiveTrapDamageModifier * m->AdaptivePowerTrapDamageModifier *
                                 m->SpecialTrapDamageModifier;
}

} // namespace Game::GameModes
