/*
 * Turns a boss state's first phase event into a timed blow: Apply looks up the state's entry,
 * gives the weapon that entry's hit and starts two independent coroutines, one for the weapon's
 * window and one for the sound.
 */
#include "game/units/enemies/MeleeBossAttack.h"

#include "core/adapters/SoundManager.h"

#include <algorithm>

namespace Game::Units::Enemies::BossAttack {

void MeleeBossAttack::Init() {
    SetWeapon(false);
}

void MeleeBossAttack::Apply(EntBoss::AnimationState animationState, SuperAttack::EnemyAnimationEventType eventType) {
    if (eventType != SuperAttack::EnemyAnimationEventType::Phase_1)
        return;
    // The first entry for the state wins; a state without one leaves running waits alone.
    const auto info =
        std::find_if(_fistAttackInfos.begin(), _fistAttackInfos.end(),
                     [animationState](const FistAttackInfo& i) { return i.AnimationState == animationState; });
    if (info == _fistAttackInfos.end())
        return;
    if (Weapons::WeaponDamager* weapon = _weapon.Get())
        weapon->SetDamageInfo(info->ChangeHPInfo);
    // Without this, an earlier window's end could switch the weapon off inside the new window.
    StopAllCoroutines();
    StartCoroutine(WeaponWindow(info->StartTime, info->EndTime));
    StartCoroutine(AttackSound(info->AttackSound, info->SpawnSoundTime));
}

void MeleeBossAttack::SetWeapon(bool enable) {
    if (Weapons::WeaponDamager* weapon = _weapon.Get())
        weapon->SetEnable(enable);
}

Engine::Routine MeleeBossAttack::WeaponWindow(float startTime, float endTime) {
    co_await Engine::WaitForSeconds{startTime};
    SetWeapon(true);
    // Both times count from the event: 0.4 and 0.9 give a wait of 0.4, then 0.5 with the weapon
    // on.
    co_await Engine::WaitForSeconds{endTime - startTime};
    SetWeapon(false);
}

Engine::Routine MeleeBossAttack::AttackSound(std::shared_ptr<const Sound::SoundModel> sound, float delay) {
    co_await Engine::WaitForSeconds{delay};
    if (Sound::SoundManager* manager = Sound::SoundManager::Instance())
        manager->PlaySound(transform().position(), sound.get());
}

} // namespace Game::Units::Enemies::BossAttack
