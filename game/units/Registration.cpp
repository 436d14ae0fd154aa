/*
 * Registers the physics component types, then HealthController under the name by which the
 * component registry knows it.
 */
#include "game/units/Registration.h"

#include "game/units/HealthController.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/physics2d/Registration.h"

namespace Game::Units {

void RegisterTypes() {
    Engine::Physics2D::RegisterTypes();
    Engine::ComponentRegistry::Register<HealthController>("HealthController");
}

} // namespace Game::Units
