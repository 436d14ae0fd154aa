/*
 * Turns animation events into trap damage: one event draws a set and starts it, a later one stops
 * that same set, found again through _lastSetIndex. The same index keeps the next draw from
 * repeating it. Init gives the sets one shared damage record.
 */
#include "game/units/enemies/TrapBossAttack.h"

#include "core/adapters/SoundManager.h"
#include "platform/runtime/Random.h"

namespace Game::Units::Enemies::BossAttack {

using SuperAttack::EnemyAnimationEventType;

void TrapBossAttack::Init() {
    for (SetBossTrapWeapon& set : _bossTrapWeaponSets)
        set.Init(_changeHPInfo);
}

void TrapBossAttack::Apply(EntBoss::AnimationState /*animationState*/, EnemyAnimationEventType eventType) {
    switch (eventType) {
    case EnemyAnimationEventType::Phase_1:
        if (Engine::Render::ParticleSystem* effect = _castEffect.Get())
            effect->Play();
        StartCoroutine(PlayAttackSound());
        break;
    case EnemyAnimationEventType::Phase_2:
        _lastSetIndex = ChooseSet();
        // With no sets ChooseSet returns -1, and this check keeps that from indexing the vector.
        if (IsValidSet(_lastSetIndex))
            _bossTrapWeaponSets[static_cast<std::size_t>(_lastSetIndex)].StartDamaging();
        break;
    case EnemyAnimationEventType::Phase_3:
        // A Phase_3 that comes before any Phase_2 finds -1 here and does nothing.
        if (IsValidSet(_lastSetIndex))
            _bossTrapWeaponSets[static_cast<std::size_t>(_lastSetIndex)].StopDamaging();
        break;
    case EnemyAnimationEventType::Phase_4:
        if (Engine::Render::ParticleSystem* effect = _castEffect.Get())
            effect->Stop();
        break;
    default:
        break;
    }
}

int TrapBossAttack::ChooseSet() const {
    const int count = static_cast<int>(_bossTrapWeaponSets.size());
    // A single set is raised every time: skipping the previous index would leave no set to draw.
    if (count <= 1)
        return count - 1;
    if (_lastSetIndex < 0)
        return Runtime::Random::Shared().Range(0, count);
    // Draws from one index fewer, then steps over the previous one: with 4 sets and 1 raised last,
    // 0, 1 or 2 becomes 0, 2 or 3.
    const int index = Runtime::Random::Shared().Range(0, count - 1);
    return index >= _lastSetIndex ? index + 1 : index;
}

Engine::Routine TrapBossAttack::PlayAttackSound() {
    // Apply does not wait for this delay, and the sound plays where the boss stands when it ends.
    co_await Engine::WaitForSeconds{AttackSoundTime};
    if (Sound::SoundManager* manager = Sound::SoundManager::Instance())
        manager->PlaySound(transform().position(), AttackSound.get());
}

} // namespace Game::Units::Enemies::BossAttack
