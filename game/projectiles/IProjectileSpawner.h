#pragma once

namespace Game::Projectiles {

class Projectile;

// The mission's projectile pools as weapons and traps reach them. Implemented by the mission controller of the
// mission-flow library, which owns a ProjectilePools and forwards to it; ProjectilePools implements it as well.
class IProjectileSpawner {
public:
    virtual ~IProjectileSpawner() = default;
    // A projectile of this template ready to fire, named after the template and released back here when done;
    // null when none can be made.
    virtual Projectile* SpawnProjectile(Projectile& projectileProto) = 0;
    // Returns a projectile to the pool of its name; null and names without a pool are ignored.
    virtual void DesroyProjectile(Projectile* projectile) = 0;
};

} // namespace Game::Projectiles
