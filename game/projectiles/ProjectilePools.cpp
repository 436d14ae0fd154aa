/*
 * Spawns projectiles from pools keyed by template name and returns them by the same key. Each
 * spawned projectile gets a callback into DesroyProjectile, so its own release brings it back
 * here.
 */
#include "game/projectiles/ProjectilePools.h"

#include "platform/runtime/Log.h"

#include <exception>

namespace Game::Projectiles {

ProjectilePools::ProjectilePools(Engine::Transform* throwObjectsContainer)
    : _throwObjectsContainer(throwObjectsContainer)
    , _self(std::make_shared<ProjectilePools*>(this)) {}

Projectile* ProjectilePools::SpawnProjectile(Projectile& projectileProto) {
    const std::string name = projectileProto.name();
    auto& pool = _pools[name];
    // A new name leaves a null entry, filled here. The prototype is set just this once, so a later
    // template of the same name draws from the first one's pool.
    if (!pool) {
        pool = std::make_unique<Utilites::ItemPool<Projectile>>();
        pool->SetPrototype(projectileProto);
    }
    Projectile* projectile = nullptr;
    try {
        projectile = pool->GetNewItem(_throwObjectsContainer.Get());
    } catch (const std::exception& error) {
        Runtime::Log::Error("ProjectilePools: no projectile of template '" + name + "': " + error.what());
        return nullptr;
    }
    // DesroyProjectile finds the pool by this name, so it must equal the key.
    projectile->SetName(name);
    projectile->SetDestroyCallback([self = std::weak_ptr<ProjectilePools*>(_self)](Projectile& released) {
        if (auto pools = self.lock())
            (*pools)->DesroyProjectile(&released);
    });
    return projectile;
}

void ProjectilePools::DesroyProjectile(Projectile* projectile) {
    if (!projectile)
        return;
    const auto found = _pools.find(projectile->name());
    if (found == _pools.end())
        return;
    found->second->Remove(projectile);
}

} // namespace Game::Projectiles
