#include "game/switching/Registration.h"

#include "game/switching/SwitchedController.h"
#include "game/switching/SwitcherController.h"
#include "platform/engine/ComponentRegistry.h"

namespace Game::Switching {

void RegisterTypes() {
    Engine::ComponentRegistry::Register<SwitcherController>("SwitcherController");
    Engine::ComponentRegistry::Register<SwitchedController>("SwitchedController");
}

} // namespace Game::Switching
