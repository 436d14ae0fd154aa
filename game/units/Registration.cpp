#include "game/units/Registration.h"

#include "game/units/HealthController.h"
#include "platform/engine/ComponentRegistry.h"

namespace Game::Units {

void RegisterTypes() {
    Engine::ComponentRegistry::Register<HealthController>("HealthController");
}

} // namespace Game::Units
