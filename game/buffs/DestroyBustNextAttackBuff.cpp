#include "game/buffs/DestroyBustNextAttackBuff.h"

#include "game/buffs/BuffRounding.h"

namespace Game::Buffs {

void DestroyBustNextAttackBuff::Initialization(float damageMultiplier) {
    _damageMultiplier = damageMultiplier;
    _attackChanger = GetComponentInChildren<Units::Weapons::IAttackChanger>();
}

void DestroyBustNextAttackBuff::Apply() {
    Units::Weapons::IAttackChanger* weapon = _attackChanger.Get();
    if (!weapon)
        return;
    _registration.Reset();
    _registration = weapon->RegisterChangeAttackFuncScoped(
        Units::ChangeHPFunc::Bind(this, &DestroyBustNextAttackBuff::ChangeAttack));
}

Units::ChangeHPInfo& DestroyBustNextAttackBuff::ChangeAttack(Units::ChangeHPInfo& changeHPInfo) {
    _registration.Reset();
    changeHPInfo.ChangeHP = RoundHalfToEven(changeHPInfo.ChangeHP * _damageMultiplier);
    return changeHPInfo;
}

} // namespace Game::Buffs
