#include "game/projectiles/Registration.h"

#include "game/projectiles/Projectile.h"
#include "platform/engine/ComponentRegistry.h"

namespace Game::Projectiles {

void RegisterTypes() {
    Engine::ComponentRegistry::Register<Projectile>("Projectile");
}

} // namespace Game::Projectiles
