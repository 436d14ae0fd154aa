/*
 * Scales an enemy's hits by a fixed factor, judged by its health at each hit: Initialization hooks
 * ChangeAttack in once, and ChangeAttack reads the health anew every time.
 */
#include "game/buffs/PercentHPChangeDmgBuff.h"

#include "game/buffs/HitRounding.h"

#include <cmath>

namespace Game::Buffs {

void PercentHPChangeDmgBuff::Initialization(float persentHP, float damageMultiplier) {
    _thresholdHP = persentHP;
    _damageMultiplier = damageMultiplier;
    _healthController = GetComponentInChildren<Units::HealthController>();
    _attackChanger.Reset(FindAttackChanger(sceneObject()),
                         Units::ChangeHPFunc::Bind(this, &PercentHPChangeDmgBuff::ChangeAttack));
    _attackChanger.Register();
}

Units::ChangeHPInfo& PercentHPChangeDmgBuff::ChangeAttack(Units::ChangeHPInfo& changeHPInfo) {
    const Units::HealthController* health = _healthController.Get();
    // Also keeps the division below from a zero maximum.
    if (!health || health->GetTotalHealthPoint() <= 0.0f)
        return changeHPInfo;
    const float fraction = health->GetCurrentHealthPoint() / health->GetTotalHealthPoint();
    // At 0.5, 60 of 100 health qualifies and exactly 50 does not; at -0.3, 20 of 100 qualifies.
    const bool changed = _thresholdHP > 0.0f ? fraction > _thresholdHP : fraction < std::fabs(_thresholdHP);
    if (changed)
        changeHPInfo.ChangeHP = RoundHalfToEven(changeHPInfo.ChangeHP * _damageMultiplier);
    return changeHPInfo;
}

} // namespace Game::Buffs
