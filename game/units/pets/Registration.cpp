/*
 * Enters PetController in the component registry by name, once the types of the enemies that own
 * pets are in.
 */
#include "game/units/pets/Registration.h"

#include "game/units/enemies/Registration.h"
#include "game/units/pets/PetController.h"
#include "platform/engine/ComponentRegistration.h"

namespace Game::Units::Pets {

void RegisterTypes() {
    Game::Units::Enemies::RegisterTypes();
    Engine::ComponentRegistry::Register<PetController>("PetController");
}

} // namespace Game::Units::Pets
