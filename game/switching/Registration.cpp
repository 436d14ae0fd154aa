/*
 * Registers the lever and the objects it switches, after the types of the other libraries they
 * depend on.
 */
#include "game/switching/Registration.h"

#include "game/player/Registration.h"
#include "game/switching/SwitchedController.h"
#include "game/switching/SwitcherController.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/physics2d/Registration.h"
#include "platform/skeleton/Registration.h"

namespace Game::Switching {

void RegisterTypes() {
    Game::Player::RegisterTypes();
    Engine::Physics2D::RegisterTypes();
    Engine::Skeleton::RegisterTypes();
    // The string is the name the component is registered under, so renaming the class must not
    // change it.
    Engine::ComponentRegistry::Register<SwitcherController>("SwitcherController");
    Engine::ComponentRegistry::Register<SwitchedController>("SwitchedController");
}

} // namespace Game::Switching
