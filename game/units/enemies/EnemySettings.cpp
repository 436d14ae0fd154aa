#include "game/units/enemies/EnemySettings.h"

namespace Game::Units::Enemies {

void EnemySettings::PlayDeath() {
    if (auto* collider = _fakeCollider.Get())
        collider->SetEnabled(false);
    PlaySound(DeathSound.get());
}

void EnemySettings::PlayAgro1Sound() {
    PlaySound(Agro1Sound.get());
}

void EnemySettings::PlayAgro2Sound() {
    PlaySound(Agro2Sound.get());
}

void EnemySettings::fx_attack1() {
    PlaySound(AttackSound.get());
}

void EnemySettings::fx_attack2() {
    PlaySound(AttackSound.get());
}

void EnemySettings::PlaySound(const Sound::SoundModel* soundModel) const {
    if (Sound::SoundManager* manager = Sound::SoundManager::Instance())
        manager->PlaySound(transform().position(), soundModel, false);
}

} // namespace Game::Units::Enemies
