#include "game/buffs/TrapBuff.h"

#include "game/buffs/BuffRounding.h"

namespace Game::Buffs {

void TrapBuff::Initialization(float time, float damageMultiplier) {
    _damageMultiplier = damageMultiplier;
    _time = time;
    _attackChanger = GetComponentInChildren<Units::Weapons::IAttackChanger>();
}

void TrapBuff::Apply() {
    Units::Weapons::IAttackChanger* weapon = _attackChanger.Get();
    if (!weapon)
        return;
    _registration.Reset();
    _registration = weapon->RegisterChangeAttackFuncScoped(Units::ChangeHPFunc::Bind(this, &TrapBuff::ChangeAttack));
    StopAllCoroutines();
    StartCoroutine(Window());
}

Units::ChangeHPInfo& TrapBuff::ChangeAttack(Units::ChangeHPInfo& changeHPInfo) {
    changeHPInfo.ChangeHP = RoundHalfToEven(changeHPInfo.ChangeHP * _damageMultiplier);
    return changeHPInfo;
}

Engine::Routine TrapBuff::Window() {
    co_await Engine::WaitForSeconds{_time};
    _registration.Reset();
}

} // namespace Game::Buffs
