#pragma once

#include "game/projectiles/IProjectileSpawner.h"
#include "game/projectiles/Projectile.h"
#include "game/units/IDamageChanger.h"
#include "game/units/IEnemyController.h"
#include "game/units/weapons/IAttackChanger.h"
#include "platform/behaviour/SharedVariable.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector.h"

#include <cstdint>

namespace Game::Units::Weapons {

// An enemy's ranged weapon: fires pooled projectiles from its own position at a target.
class RangeWeaponDamager : public Engine::Component, public IAttackChanger {
public:
    // `gameController` hands out the projectiles; it lives as long as the level, so it is held as is.
    void Initialize(Projectiles::IProjectileSpawner* gameController, Projectiles::Projectile* projectileProto,
                    Engine::Transform* baseTransform, bool ShotProjectileAlwaysInChest, std::int32_t renderOrder);

    // Fires at the transform `_target` holds: straight at `targetPos` when the target stands 4 or more units
    // above or below the shooter's base (or always, when so set), else to the side `flip` gives (true: +x),
    // aimed by the target's offset from the base. False when there is no target or no projectile.
    bool SpawnProjectile(const Engine::Behaviour::SharedVariable<Engine::Behaviour::TransformRef>* _target,
                         Engine::Vector3 targetPos, const Engine::Behaviour::SharedVariable<bool>* flip,
                         IEnemyController* enemyController);

    // A projectile gets the functions registered when it is fired; later ones do not reach it.
    void RegisterChangeAttackFunc(const ChangeHPFunc& func) override { _changeAttackFunc.Register(func); }
    void UnregisterChangeAttackFunc(const ChangeHPFunc& func) override { _changeAttackFunc.Unregister(func); }

private:
    Projectiles::IProjectileSpawner* _gameController = nullptr;
    Engine::ObjectRef<Projectiles::Projectile> _projectileProto;
    Engine::ObjectRef<Engine::Transform> _baseTransform;
    ChangeHPFuncList _changeAttackFunc;
    bool _shotProjectileAlwaysInChest = false;
    std::int32_t _renderOrder = 0;
};

} // namespace Game::Units::Weapons
