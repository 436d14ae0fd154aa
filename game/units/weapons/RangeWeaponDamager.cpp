/*
 * Turns a shot request into one projectile taken from the spawner, prepared with the stored
 * sorting order and the registered attack functions, and then fired. Initialize has to come first:
 * without a spawner and a template a shot at an existing target is refused with an error in the
 * log.
 */
#include "game/units/weapons/RangeWeaponDamager.h"

#include "platform/runtime/Log.h"

#include <cmath>

namespace Game::Units::Weapons {

void RangeWeaponDamager::Initialize(Projectiles::IProjectileSpawner* gameController,
                                    Projectiles::Projectile* projectileProto, Engine::Transform* baseTransform,
                                    bool ShotProjectileAlwaysInChest, std::int32_t renderOrder) {
    _gameController = gameController;
    _projectileProto = projectileProto;
    _baseTransform = baseTransform;
    _shotProjectileAlwaysInChest = ShotProjectileAlwaysInChest;
    _renderOrder = renderOrder;
}

bool RangeWeaponDamager::SpawnProjectile(
    const Engine::Behaviour::SharedVariable<Engine::Behaviour::TransformRef>* _target, Engine::Vector3 targetPos,
    const Engine::Behaviour::SharedVariable<bool>* flip, IEnemyController* enemyController) {
    if (!_target)
        return false;
    const Engine::Transform* target = _target->Value().Get();
    if (!target)
        return false;
    Projectiles::Projectile* proto = _projectileProto.Get();
    if (!_gameController || !proto || !flip) {
        Runtime::Log::Error("RangeWeaponDamager '" + name() +
                            "': cannot fire without Initialize (pools and a projectile template) and a flip variable");
        return false;
    }
    Projectiles::Projectile* projectile = _gameController->SpawnProjectile(*proto);
    if (!projectile)
        return false;
    // Both settings are made before Fire, so the projectile already has them when it starts.
    projectile->SetSortingOrder(_renderOrder);
    projectile->SetChangeAttackFunc(_changeAttackFunc);

    // Without a base the shooter's own position stands in for it.
    const Engine::Transform& base = _baseTransform ? *_baseTransform : transform();
    // The offset that picks the aim is measured from the base, while the projectile starts at the
    // weapon's own position.
    const Engine::Vector3 d = target->position() - base.position();
    const Engine::Vector3 spawnPos = transform().position();
    Engine::Vector3 dir;
    // An offset of (-6, 2, 0) with flip true gives the direction (6, 2, 0); at (-6, 4.5, 0) the
    // shot goes from the spawn position to targetPos and flip is ignored.
    if (std::fabs(d.y) >= 4.0f || _shotProjectileAlwaysInChest)
        dir = targetPos - spawnPos;
    else
        dir = {flip->Value() ? std::fabs(d.x) : -std::fabs(d.x), d.y, d.z};
    projectile->Fire(spawnPos, dir, enemyController);
    return true;
}

} // namespace Game::Units::Weapons
