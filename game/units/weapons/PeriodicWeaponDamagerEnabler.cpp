/*
 * One coroutine does all the switching: Awake starts it, SetOnce replaces it, and Switch does
 * nothing while no weapon is set.
 */
#include "game/units/weapons/PeriodicWeaponDamagerEnabler.h"

namespace Game::Units::Weapons {

void PeriodicWeaponDamagerEnabler::Awake() {
    _waiter = _periodTime;
    StartCoroutine(Pulse());
}

void PeriodicWeaponDamagerEnabler::SetOnce(bool once) {
    _once = once;
    // Without this stop the earlier coroutine would run on beside the new one and both would pulse
    // the weapon.
    StopAllCoroutines();
    StartCoroutine(Pulse());
}

void PeriodicWeaponDamagerEnabler::Switch(bool enable) {
    if (WeaponDamager* weapon = _weaponDamager.Get())
        weapon->SetEnable(enable);
}

Engine::Routine PeriodicWeaponDamagerEnabler::Pulse() {
    while (true) {
        co_await Engine::NextFrame{};
        Switch(true);
        co_await Engine::NextFrame{};
        Switch(false);
        if (_once)
            co_return;
        co_await Engine::WaitForSeconds{_waiter};
    }
}

} // namespace Game::Units::Weapons
