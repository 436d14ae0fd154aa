#pragma once

#include "game/projectiles/IProjectileSpawner.h"
#include "game/projectiles/Projectile.h"
#include "game/utilites/ItemPool.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace Game::Projectiles {

// One ItemPool per projectile template name, made on the template's first use; new copies go under the level's
// container for thrown objects. Owned by the mission controller for the level's lifetime. Projectiles that
// outlive their pools release themselves into nothing.
class ProjectilePools final : public IProjectileSpawner {
public:
    // `throwObjectsContainer`: where new copies are placed; null places them beside their template.
    explicit ProjectilePools(Engine::Transform* throwObjectsContainer);
    ~ProjectilePools() override = default;
    ProjectilePools(const ProjectilePools&) = delete;
    ProjectilePools& operator=(const ProjectilePools&) = delete;

    Projectile* SpawnProjectile(Projectile& projectileProto) override;
    void DesroyProjectile(Projectile* projectile) override;

private:
    Engine::ObjectRef<Engine::Transform> _throwObjectsContainer;
    std::unordered_map<std::string, std::unique_ptr<Utilites::ItemPool<Projectile>>> _pools;
    // Release callbacks hold it weakly, so a projectile released after the pools went does nothing.
    std::shared_ptr<ProjectilePools*> _self;
};

} // namespace Game::Projectiles
