#pragma once

#include "core/adapters/SoundModel.h"
#include "game/level/traps/LevelTrap.h"
#include "game/projectiles/IProjectileSpawner.h"
#include "game/projectiles/Projectile.h"
#include "game/units/ChangeHPInfo.h"
#include "game/utilites/EventSchedule.h"
#include "platform/animation/AnimationEventReceiver.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/runtime/Record.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Game::Traps {

// A projectile thrower: active while a solid collider is in its area (its physics layer decides which can be),
// when its event schedule fires the shots and its active idle loop plays; inactive otherwise, from the start.
class ThrowTrap : public LevelTrap,
                  public Engine::AnimationEventReceiver,
                  public Engine::Physics2D::ITriggerReceiver2D {
public:
    ThrowTrap();

    // Into the projectile template's record: the damage, without a random draw.
    void SetInfo(TrapInfo trapInfo) override;

    // Schedule and animation events: the animation looping on track 1; a shot from the spawn point.
    void PlayAnimation(const std::string& name);
    void SpawnProjectile();

    void OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Physics2D::Collider2D& other) override;

    bool active() const { return _active; }
    // The mission controller's pools; found among the loaded scenes when created, unless set before.
    void SetGameController(Projectiles::IProjectileSpawner* gameController) { _gameController = gameController; }

    HALVO_FIELDS_DERIVED(ThrowTrap, BaseTrap, HALVO_FIELD(_gameController, "_gameController"),
                         HALVO_FIELD(_skeletonAnimation, "_skeletonAnimation"),
                         HALVO_FIELD(_eventSchedule, "_eventSchedule"), HALVO_FIELD(_spawnPoint, "_spawnPoint"),
                         HALVO_FIELD(_projectile, "_projectile"),
                         HALVO_FIELD(_projectileOrderIncrement, "_projectileOrderIncrement"),
                         HALVO_FIELD(_activeIdleAnimName, "_activeIdleAnimName"),
                         HALVO_FIELD(_deactiveIdleAnimName, "_deactiveIdleAnimName"),
                         HALVO_FIELD(_damageInfo, "_damageInfo"), HALVO_FIELD(_shotSoundModel, "_shotSoundModel"))

protected:
    void Awake() override;
    void Start() override;

private:
    void SetActive(bool active);

    Engine::ObjectRef<Projectiles::IProjectileSpawner> _gameController;
    Engine::ObjectRef<Engine::Skeleton::SkeletonAnimation> _skeletonAnimation;
    Engine::ObjectRef<Utilites::EventSchedule> _eventSchedule;
    Engine::ObjectRef<Engine::Transform> _spawnPoint;
    Engine::ObjectRef<Projectiles::Projectile> _projectile;
    std::int32_t _projectileOrderIncrement = 5;
    std::string _activeIdleAnimName;
    std::string _deactiveIdleAnimName;
    // Authored but unread: the damage goes into the projectile template.
    std::shared_ptr<Units::ChangeHPInfo> _damageInfo;
    std::shared_ptr<const Sound::SoundModel> _shotSoundModel;
    bool _active = false;
};

} // namespace Game::Traps
