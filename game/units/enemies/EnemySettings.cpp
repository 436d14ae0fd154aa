/*
 * Turns an enemy's table row and the mission's modifiers into the values the component holds, and
 * plays the enemy's sounds. SetEnemyData overwrites the template's numbers and builds one hit
 * record, which goes first to the refresh action and then to whichever of the weapon and the
 * projectile are set. The sound methods, including the two animation event handlers, all end in
 * one helper that does nothing while there is no sound manager.
 */
#include "game/units/enemies/EnemySettings.h"

#include "game/units/enemies/EnemyController.h"

namespace Game::Units::Enemies {

EnemySettings::EnemySettings() {
    RegisterAnimationEvent("fx_attack1", &EnemySettings::fx_attack1);
    RegisterAnimationEvent("fx_attack2", &EnemySettings::fx_attack2);
}

void EnemySettings::SetEnemyData(const Metagame::MetagameTablesData::EnemyData& enemyData,
                                 const Game::GameModifiers& gameModifiers) {
    // Computed from the row rather than from the current value, so applying a row again doesn't
    // compound the modifiers.
    HealthPoints = enemyData.HealthPoints() * gameModifiers.TotalEnemyHPModifier;

    const float petFactor = gameModifiers.EnemyWithPet ? gameModifiers.EnemyWithPetDamageModifier
                                                       : gameModifiers.EnemyWithoutPetDamageModifier;
    // Scales both ends of the damage range: a total modifier of 2 and a pet factor of 1.5 turn 10
    // to 20 into 30 to 60.
    const float damageFactor = gameModifiers.TotalEnemyDamageModifier * petFactor;
    // Seen from the back, the whole range, a random amount per hit: the record's defaults.
    auto hit = std::make_shared<ChangeHPInfo>(
        nullptr, ReasonChangeHP::Enemy, TypeChangeHP::Decrease, enemyData.MinDamage() * damageFactor,
        enemyData.MaxDamage() * damageFactor, GetComponentInParent<EnemyController>(true));
    _damageInfo = hit;
    if (_refreshDamageInfoAction)
        _refreshDamageInfoAction(*_damageInfo);

    RunSpeed = enemyData.RunSpeed();
    WalkSpeed = enemyData.WalkSpeed();
    // Of the three speeds only this one takes a modifier.
    AngerSpeed = enemyData.AngerSpeed() * gameModifiers.EnemySpdAttackModifier;
    TotalAngerPoint = enemyData.TotalAngerPoint();
    KoefAngerOfDamage = enemyData.KoefAngerOfDamage();
    AngerLevelSkip = enemyData.AngerLevelSkip();
    DelayBeforAttack = enemyData.DelayBeforAttack();

    if (Weapons::WeaponDamager* weapon = WeaponDamager.Get())
        weapon->SetDamageInfo(_damageInfo);
    if (Projectiles::Projectile* projectile = Projectile.Get())
        projectile->SetDamageInfo(_damageInfo);
}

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
