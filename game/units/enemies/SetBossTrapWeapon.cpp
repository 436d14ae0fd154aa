/*
 * Passes each call on to the traps of the set in list order, through one helper that skips
 * references whose trap does not exist.
 */
#include "game/units/enemies/SetBossTrapWeapon.h"

namespace Game::Units::Enemies::BossAttack {

namespace {

template <class Call> void ForEachTrap(const std::vector<Engine::ObjectRef<BossTrapWeapon>>& traps, Call call) {
    for (const auto& reference : traps)
        if (BossTrapWeapon* trap = reference.Get())
            call(*trap);
}

} // namespace

// Each trap receives the same shared hit object; no copy is made here.
void SetBossTrapWeapon::Init(const std::shared_ptr<Units::ChangeHPInfo>& changeHPInfo) {
    ForEachTrap(_bossTrapWeapons, [&](BossTrapWeapon& trap) { trap.Init(changeHPInfo); });
}

void SetBossTrapWeapon::StartDamaging() {
    ForEachTrap(_bossTrapWeapons, [](BossTrapWeapon& trap) { trap.StartDamaging(); });
}

void SetBossTrapWeapon::StopDamaging() {
    ForEachTrap(_bossTrapWeapons, [](BossTrapWeapon& trap) { trap.StopDamaging(); });
}

} // namespace Game::Units::Enemies::BossAttack
