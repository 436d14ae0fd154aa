/*
 * Resets the mission's factors through the member defaults, or overwrites just the totals.
 */
#include "game/shared/GameModifiers.h"

#include "data/global/ModifiersInfo.h"

namespace Game {

void GameModifiers::Resrt() {
    // Kept aside because the whole-object assignment would turn it false.
    const bool withPet = EnemyWithPet;
    *this = GameModifiers();
    EnemyWithPet = withPet;
}

void GameModifiers::ApplyTotalModifiers(const Data::ModifiersInfo& info) {
    // Assigned, not multiplied in: the per-source factors are neither read nor changed.
    TotalEnemyHPModifier = info.EnemyHPModifier;
    TotalEnemyDamageModifier = info.EnemyDamageModifier;
    TotalTrapDamageModifier = info.TrapDamageModifier;
}

} // namespace Game
