#pragma once

#include "game/units/ChangeHPInfo.h"
#include "game/units/IDamageChanger.h"
#include "game/units/IEnemyController.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Record.h"

#include <memory>

namespace Game::Projectiles {

// A pooled flying object: it hands one ChangeHPInfo to the first valid unit it touches, explodes and gives itself
// back through its release callback. Any solid collider off the ignored layers stops it. It flies on the
// ThrowTraps layer for its first _distanceEnableCollider units (so it leaves its shooter's reach) and on
// EnemyWeapon after that. The object needs a trigger collider and a rigid body (dynamic without gravity, so that
// static and kinematic colliders are met too).
class Projectile : public Engine::Component, public Engine::Physics2D::ITriggerReceiver2D {
public:
    using DestroyCallback = Runtime::Delegate<void(Projectile&)>;

    const std::shared_ptr<Units::ChangeHPInfo>& GetDamageInfo() const { return _damageInfo; }
    // Shares the record: writes of the projectile (the drawn amount, the enemy) reach its other holders.
    void SetDamageInfo(std::shared_ptr<Units::ChangeHPInfo> newDamageInfo);
    void SetDestroyCallback(DestroyCallback desroyProjectile) { _desroyProjectile = std::move(desroyProjectile); }
    void SetChangeAttackFunc(Units::ChangeHPFuncList func) { _changeAttackFunc = std::move(func); }
    // Re-bases the sorting orders of the active renderers of this object and its descendants: the first gets
    // `order`, the others keep their offsets to it.
    void SetSortingOrder(int order);

    // Along the spawn's negative right axis, from its position and rotation (throwing traps).
    void Fire(const Engine::Transform& spawnTransform);
    // Along `dir`, turned to face it.
    void Fire(Engine::Vector3 spawnPos, Engine::Vector3 dir);
    // As above, naming the shooter in the damage record.
    void Fire(Engine::Vector3 spawnPos, Engine::Vector3 dir, Units::IEnemyController* enemyController);
    // As above but on the template's layer the whole flight, and dying unspent after `lifetime` seconds.
    void Fire(Engine::Vector3 spawnPos, Engine::Vector3 dir, float lifetime);

    void OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) override;

    HALVO_FIELDS(Projectile, HALVO_FIELD(_damageInfo, "_damageInfo"), HALVO_FIELD(_speed, "_speed"),
                 HALVO_FIELD(_lifetime, "_lifetime"), HALVO_FIELD(_distanceEnableCollider, "_distanceEnableCollider"),
                 HALVO_FIELD(_fly, "_fly"), HALVO_FIELD(_explosion, "_explosion"),
                 HALVO_FIELD(_ignoreLayers, "_ignoreLayers"))

protected:
    void Awake() override;

private:
    void Launch(Engine::Vector3 spawnPos, Engine::Vector3 dir);
    void StartFlight(bool switchLayer, double lifetime);
    void Die(double delay);
    Engine::Routine SwitchLayer();
    Engine::Routine Lifetime(double seconds);
    Engine::Routine Release(double delay);

    std::shared_ptr<Units::ChangeHPInfo> _damageInfo;
    float _speed = 40.0f;
    float _lifetime = 4.0f;
    float _distanceEnableCollider = 7.0f;
    Engine::ObjectRef<Engine::Render::ParticleSystem> _fly;
    Engine::ObjectRef<Engine::Render::ParticleSystem> _explosion;
    int _ignoreLayers = 0;
    DestroyCallback _desroyProjectile;
    Engine::ObjectRef<Engine::Physics2D::Collider2D> _collider;
    Engine::ObjectRef<Engine::Physics2D::Rigidbody2D> _rigidbody;
    Engine::ObjectRef<Engine::Render::Renderer> _renderer;
    Units::ChangeHPFuncList _changeAttackFunc;
    Units::ChangeHPInfo _changeHPInfo;
    // The record was handed over by SetDamageInfo, not read with the template.
    bool _damageInfoSet = false;
};

} // namespace Game::Projectiles
