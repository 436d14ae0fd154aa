/*
 * Runs the registrations projectiles depend on, then adds Projectile itself to the component
 * registry.
 */
#include "game/projectiles/Registration.h"

#include "game/projectiles/Projectile.h"
#include "game/units/Registration.h"
#include "game/utilites/Registration.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/physics2d/Registration.h"
#include "platform/render/Registration.h"

namespace Game::Projectiles {

void RegisterTypes() {
    Game::Units::RegisterTypes();
    Game::Utilites::RegisterTypes();
    Engine::Physics2D::RegisterTypes();
    Engine::Render::RegisterTypes();
    // The string is the registered name, so it has to stay the same even if the class is renamed.
    Engine::ComponentRegistry::Register<Projectile>("Projectile");
}

} // namespace Game::Projectiles
