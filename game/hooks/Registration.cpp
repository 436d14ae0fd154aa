/*
 * Links the name "Hook" to its component type in the registry.
 */
#include "game/hooks/Registration.h"

#include "game/hooks/Hook.h"
#include "platform/engine/ComponentRegistration.h"

namespace Game::Hooks {

void RegisterTypes() {
    Engine::ComponentRegistry::Register<Hook>("Hook");
}

} // namespace Game::Hooks
