#pragma once

#include "game/projectiles/Projectile.h"
#include "game/units/HealthController.h"
#include "game/units/enemies/IEnemyPet.h"
#include "game/units/enemies/IOwnerInfo.h"
#include "game/units/pets/FlyAwayType.h"
#include "game/utilites/statemachine/StateMachine.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Record.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <optional>
#include <string>

namespace Game::Units::Pets {

// An enemy's pet: a small flyer that follows its owner's pet point and, while the hero is alive, within range and
// on the side it faces, shoots at the hero. Once the owner is dead it flies away and switches itself off above the
// top of the screen. Made with its owner by a spawn point, which gives it the owner, its enemy-helper row and a
// projectile source.
class PetController : public Engine::Component, public Enemies::IEnemyPet {
public:
    PetController();
    ~PetController() override;

    // The owner, the row (damage and attack rate; none: the pet does no damage and never shoots) and the source of
    // its shots.
    void Init(ProjectileSpawner projectileSpawner, IOwnerInfo& ownerInfo,
              const Metagame::MetagameTablesData::EnemyHelperData* enemyHelperData) override;
    // The damage multiplier: the mission's enemy damage times its factor for enemies with pets.
    void SetModifierData(const Game::GameModifiers& gameModifiers) override;

    float FirstShotTime() const { return _firstShotTime; }
    float ShotPerSecond() const { return _shotPerSecond; }
    float enemyDamageModifier() const { return _enemyDamageModifier; }

    // The hero is alive, within range and on the side the pet faces, and the owner is alive and not at peace.
    bool CanAttack() const;
    // One shot at the hero, aimed 6 units above its origin.
    void Fire();

    HALVO_FIELDS(PetController, HALVO_FIELD(_renderer, "_renderer"), HALVO_FIELD(_animator, "_animator"),
                 HALVO_FIELD(_skeleton, "_skeleton"), HALVO_FIELD(_radiusVisible, "_radiusVisible"),
                 HALVO_FIELD(_firstShotTime, "_firstShotTime"), HALVO_FIELD(_shotPerSecond, "_shotPerSecond"),
                 HALVO_FIELD(_projectile, "_projectile"), HALVO_FIELD(_projectileSpawnPoint, "_projectileSpawnPoint"),
                 HALVO_FIELD(_targetTagName, "_targetTagName"), HALVO_FIELD(_flyAwayType, "_flyAwayType"),
                 HALVO_FIELD(_speedAway, "_speedAway"), HALVO_FIELD(_speed, "_speed"),
                 HALVO_FIELD(_accelaration, "_accelaration"))

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool OwnerDead() const;
    // The skeleton's transform, whose horizontal scale gives the side the pet faces; the pet's own without one.
    Engine::Transform& FacingTransform() const;
    void FindTarget();
    void Follow();
    void HideAboveScreen();

    Engine::ObjectRef<Engine::Render::Renderer> _renderer;
    Engine::ObjectRef<Engine::Animator> _animator;
    Engine::ObjectRef<Engine::Skeleton::SkeletonAnimation> _skeleton;
    float _radiusVisible = 10.0f;
    float _firstShotTime = 3.0f;
    float _shotPerSecond = 0.0f;
    Engine::ObjectRef<Projectiles::Projectile> _projectile;
    Engine::ObjectRef<Engine::Transform> _projectileSpawnPoint;
    Utilites::StateMachine::StateMachine _stateMachine;
    std::string _targetTagName = "Player";
    Engine::ObjectRef<HealthController> _target;
    FlyAwayType _flyAwayType = FlyAwayType::Up;
    float _speedAway = 400.0f;
    float _speed = 400.0f;
    float _accelaration = 4000.0f;
    float _curSpeed = 0.0f;
    Engine::ObjectRef<IOwnerInfo> _ownerInfo;
    // Init came: until then the pet has no one to follow and nothing to mourn.
    bool _ownerGiven = false;
    std::optional<Metagame::MetagameTablesData::EnemyHelperData> _enemyHelperData;
    ProjectileSpawner _projectileSpawner;
    float _enemyDamageModifier = 1.0f;
};

} // namespace Game::Units::Pets
