#pragma once

#include "core/adapters/SoundManager.h"
#include "data/tables/EnemyData.h"
#include "game/projectiles/Projectile.h"
#include "game/shared/GameModifiers.h"
#include "game/units/ChangeHPInfo.h"
#include "game/units/enemies/EnemyEnums.h"
#include "game/units/weapons/WeaponDamager.h"
#include "platform/animation/AnimationEventReceiver.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Record.h"
#include "platform/skeleton/CustomMaterial.h"

#include <memory>
#include <vector>

namespace Game::Units::Enemies {

// The tunables of one ordinary enemy, on its skeleton template: designers set them, and the mission's mode
// replaces health, damage, speeds and the anger model from the enemy's table row before the enemy controller is
// initialised (SetEnemyData). Also plays the enemy's own sounds, at its position, while the scene has a sound
// manager; the skeleton's animation events "fx_attack1" and "fx_attack2" play the attack sound.
class EnemySettings : public Engine::Component, public Engine::AnimationEventReceiver {
public:
    EnemySettings();

    using RefreshDamageInfoAction = Runtime::Delegate<void(const ChangeHPInfo&)>;

    // Applies the enemy's table row under the mission's multipliers: health, a new hit (told to the new-hit action,
    // then given to the claw or the projectile template), speeds and the anger model. Distances, heights and the
    // attack time keep the template's values.
    void SetEnemyData(const Metagame::MetagameTablesData::EnemyData& enemyData,
                      const Game::GameModifiers& gameModifiers);

    // Replaces the action told of each new hit record.
    void SetDamageInfoRefresher(RefreshDamageInfoAction action) { _refreshDamageInfoAction = std::move(action); }
    // The hit the row built; none before a row is applied (or when the template sets none).
    const std::shared_ptr<ChangeHPInfo>& damageInfo() const { return _damageInfo; }

    // Also switches the fake collider off.
    void PlayDeath();
    void PlayAgro1Sound();
    void PlayAgro2Sound();
    // Both play AttackSound.
    void fx_attack1();
    void fx_attack2();

    // Local position of the skeleton under the enemy object.
    Engine::Vector3 SkeletonPosition{0.0f, -1.2f, 0.0f};
    // When set, the spawn point makes the enemy from it instead of its own template.
    Engine::ObjectRef<Engine::Template> EnemyControllerProto;
    float AngerSpeed = 0.0f;
    // Must be above 0 once the row is applied; the controller takes one of 0 or less as 1.
    float TotalAngerPoint = 0.0f;
    float KoefAngerOfDamage = 1.0f;
    float AngerLevelSkip = 0.9f;
    float HeightAnger = 10.0f;
    float HeightDamage = 4.0f;
    float DistanceToTargetMin = 5.0f;
    float DistanceToTargetMax = 10.0f;
    float DistanceToTargetAgro = 15.0f;
    float RangeOfSight = 10.0f;
    float HealthPoints = 100.0f;
    float DelayBeforAttack = 0.2f;
    float BeginTimeWeaponEnable = 0.1f;
    float EndTimeWeaponEnable = 0.4f;
    float AttackTime = 0.5f;
    float MulAttackSpeed = 1.0f;
    float MulRangeAttackSpeed = 1.0f;
    float MulSuperAttackSpeed = 1.0f;
    float WalkSpeed = 6.0f;
    float RunSpeed = 20.0f;
    Enemies::EnemyAttackerType EnemyAttackerType = Enemies::EnemyAttackerType::Fighter;
    EnemyAttackType EnemyCommonAttackType = EnemyAttackType::CummonAttack;
    EnemyAttackType EnemySuperAttackType = EnemyAttackType::CummonAttack;
    Engine::ObjectRef<Weapons::WeaponDamager> WeaponDamager;
    Engine::ObjectRef<Engine::Transform> ProjectileSpawnBone;
    // Makes the enemy a shooter.
    Engine::ObjectRef<Projectiles::Projectile> Projectile;
    bool ShotProjectileAlwaysInChest = false;
    Engine::ObjectRef<Engine::Transform> PetPointBack;
    Engine::ObjectRef<Engine::Transform> ProfileUpTransform;
    Engine::ObjectRef<Engine::Transform> ProfileMiddleTransform;
    Engine::ObjectRef<Engine::Transform> ProfileDownTransform;
    // Where damage numbers start.
    Engine::ObjectRef<Engine::Transform> DamageFlyTransform;
    std::vector<Engine::ObjectRef<Engine::Transform>> DisolvePoints;
    Engine::ObjectRef<Engine::Template> DisolveEffect;
    // Switched on briefly when hit, and at death.
    Engine::ObjectRef<Engine::Skeleton::CustomMaterial> DamageCustomMaterial;
    Engine::ObjectRef<Engine::Skeleton::CustomMaterial> DisolveCustomMaterial;
    float PatrolDelayMin = 2.5f;
    float PatrolDelayMax = 2.5f;
    std::shared_ptr<const Sound::SoundModel> AttackSound;
    std::shared_ptr<const Sound::SoundModel> Agro1Sound;
    std::shared_ptr<const Sound::SoundModel> Agro2Sound;
    std::shared_ptr<const Sound::SoundModel> DeathSound;

    HALVO_FIELDS(EnemySettings, HALVO_FIELD(SkeletonPosition, "SkeletonPosition"),
                 HALVO_FIELD(EnemyControllerProto, "EnemyControllerProto"), HALVO_FIELD(AngerSpeed, "AngerSpeed"),
                 HALVO_FIELD(TotalAngerPoint, "TotalAngerPoint"), HALVO_FIELD(KoefAngerOfDamage, "KoefAngerOfDamage"),
                 HALVO_FIELD(AngerLevelSkip, "AngerLevelSkip"), HALVO_FIELD(HeightAnger, "HeightAnger"),
                 HALVO_FIELD(HeightDamage, "HeightDamage"), HALVO_FIELD(DistanceToTargetMin, "DistanceToTargetMin"),
                 HALVO_FIELD(DistanceToTargetMax, "DistanceToTargetMax"),
                 HALVO_FIELD(DistanceToTargetAgro, "DistanceToTargetAgro"), HALVO_FIELD(RangeOfSight, "RangeOfSight"),
                 HALVO_FIELD(HealthPoints, "HealthPoints"), HALVO_FIELD(DelayBeforAttack, "DelayBeforAttack"),
                 HALVO_FIELD(BeginTimeWeaponEnable, "BeginTimeWeaponEnable"),
                 HALVO_FIELD(EndTimeWeaponEnable, "EndTimeWeaponEnable"), HALVO_FIELD(AttackTime, "AttackTime"),
                 HALVO_FIELD(MulAttackSpeed, "MulAttackSpeed"), HALVO_FIELD(MulRangeAttackSpeed, "MulRangeAttackSpeed"),
                 HALVO_FIELD(MulSuperAttackSpeed, "MulSuperAttackSpeed"), HALVO_FIELD(WalkSpeed, "WalkSpeed"),
                 HALVO_FIELD(RunSpeed, "RunSpeed"), HALVO_FIELD(EnemyAttackerType, "EnemyAttackerType"),
                 HALVO_FIELD(EnemyCommonAttackType, "EnemyCommonAttackType"),
                 HALVO_FIELD(EnemySuperAttackType, "EnemySuperAttackType"), HALVO_FIELD(_damageInfo, "_damageInfo"),
                 HALVO_FIELD(WeaponDamager, "WeaponDamager"), HALVO_FIELD(ProjectileSpawnBone, "ProjectileSpawnBone"),
                 HALVO_FIELD(Projectile, "Projectile"),
                 HALVO_FIELD(ShotProjectileAlwaysInChest, "ShotProjectileAlwaysInChest"),
                 HALVO_FIELD(PetPointBack, "PetPointBack"), HALVO_FIELD(ProfileUpTransform, "ProfileUpTransform"),
                 HALVO_FIELD(ProfileMiddleTransform, "ProfileMiddleTransform"),
                 HALVO_FIELD(ProfileDownTransform, "ProfileDownTransform"),
                 HALVO_FIELD(DamageFlyTransform, "DamageFlyTransform"), HALVO_FIELD(DisolvePoints, "DisolvePoints"),
                 HALVO_FIELD(DisolveEffect, "DisolveEffect"), HALVO_FIELD(DamageCustomMaterial, "DamageCustomMaterial"),
                 HALVO_FIELD(DisolveCustomMaterial, "DisolveCustomMaterial"),
                 HALVO_FIELD(PatrolDelayMin, "PatrolDelayMin"), HALVO_FIELD(PatrolDelayMax, "PatrolDelayMax"),
                 HALVO_FIELD(AttackSound, "AttackSound"), HALVO_FIELD(Agro1Sound, "Agro1Sound"),
                 HALVO_FIELD(Agro2Sound, "Agro2Sound"), HALVO_FIELD(DeathSound, "DeathSound"),
                 HALVO_FIELD(_fakeCollider, "_fakeCollider"))

private:
    void PlaySound(const Sound::SoundModel* soundModel) const;

    std::shared_ptr<ChangeHPInfo> _damageInfo;
    Engine::ObjectRef<Engine::Physics2D::Collider2D> _fakeCollider;
    RefreshDamageInfoAction _refreshDamageInfoAction;
};

} // namespace Game::Units::Enemies
