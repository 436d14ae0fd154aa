#pragma once

#include "game/units/enemies/EnemyEnums.h"

namespace Game::Units::Enemies {

// Rations the enemies' super attacks over a level. Implemented by the level's EnemySuperAttackTicketController,
// which the spawn points' listeners hand to every spawned enemy.
class IEnemyAttackTicketHelper {
public:
    virtual ~IEnemyAttackTicketHelper() = default;
    virtual bool CanUseSuperAttack(EnemyAttackType attackType) = 0;
    // Counts an attack that started or a super attack committed to.
    virtual void RegisterAttack(EnemyAttackType attackType) = 0;
};

} // namespace Game::Units::Enemies
