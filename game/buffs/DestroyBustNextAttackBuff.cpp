/*
 * Multiplies a single hit of the weapon: Apply arms ChangeAttack on the attack changer, and the
 * hit that calls it disarms it again.
 */
#include "game/buffs/DestroyBustNextAttackBuff.h"

#include "game/buffs/HitRounding.h"

namespace Game::Buffs {

void DestroyBustNextAttackBuff::Initialization(float damageMultiplier) {
    _damageMultiplier = damageMultiplier;
    _attackChanger.Reset(FindAttackChanger(sceneObject()),
                         Units::ChangeHPFunc::Bind(this, &DestroyBustNextAttackBuff::ChangeAttack));
}

void DestroyBustNextAttackBuff::Apply() {
    _attackChanger.Reregister();
}

Units::ChangeHPInfo& DestroyBustNextAttackBuff::ChangeAttack(Units::ChangeHPInfo& changeHPInfo) {
    _attackChanger.Unregister();
    // A half rounds to even: 3 at a factor of 1.5 is 4.5 and becomes 4.
    changeHPInfo.ChangeHP = RoundHalfToEven(changeHPInfo.ChangeHP * _damageMultiplier);
    return changeHPInfo;
}

} // namespace Game::Buffs
