/*
 * Registers the types of the utility library first, then this library's three components, each
 * under a text name.
 */
#include "core/patterns/Registration.h"

#include "core/patterns/EventBusComponent.h"
#include "core/patterns/Installer.h"
#include "core/patterns/Services.h"
#include "core/utils/Registration.h"
#include "platform/engine/ComponentRegistration.h"

namespace Halvo::Game::Patterns {

void RegisterTypes() {
    Core::Utils::RegisterTypes();
    Engine::ComponentRegistry::Register<Services>("Services");
    Engine::ComponentRegistry::Register<EventBusComponent>("EventBusComponent");
    // SceneStaticInjector has no entry: it is abstract, and only classes derived from it can be
    // created.
    Engine::ComponentRegistry::Register<Injectors::Installer>("Installer");
}

} // namespace Halvo::Game::Patterns
