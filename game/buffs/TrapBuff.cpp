/*
 * Scales the weapon's hits for a limited window: Initialization finds the attack changer, Apply
 * registers ChangeAttack on it and starts the timer coroutine, and the end of that coroutine
 * unregisters it.
 */
#include "game/buffs/TrapBuff.h"

#include "game/buffs/HitRounding.h"

namespace Game::Buffs {

void TrapBuff::Initialization(float time, float damageMultiplier) {
    _damageMultiplier = damageMultiplier;
    _time = time;
    _attackChanger.Reset(FindAttackChanger(sceneObject()), Units::ChangeHPFunc::Bind(this, &TrapBuff::ChangeAttack));
}

void TrapBuff::Apply() {
    if (!_attackChanger.changer())
        return;
    _attackChanger.Reregister();
    // An earlier window's timer would otherwise still run out and close the new window too soon.
    StopAllCoroutines();
    StartCoroutine(Window());
}

Units::ChangeHPInfo& TrapBuff::ChangeAttack(Units::ChangeHPInfo& changeHPInfo) {
    changeHPInfo.ChangeHP = RoundHalfToEven(changeHPInfo.ChangeHP * _damageMultiplier);
    return changeHPInfo;
}

Engine::Routine TrapBuff::Window() {
    co_await Engine::WaitForSeconds{_time};
    _attackChanger.Unregister();
}

} // namespace Game::Buffs
