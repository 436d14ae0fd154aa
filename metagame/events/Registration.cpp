/*
 * Enters EventWindowStandIn in the component registry under its own name, once the UI layer's
 * registrations have been made.
 */
#include "metagame/events/Registration.h"

#include "metagame/events/EventWindowStandIn.h"

#include "platform/engine/ComponentRegistration.h"
#include "ui/metagame/MetaGameUIController.h"
#include "ui/metagame/Registration.h"

namespace Metagame::Events {

void RegisterTypes() {
    UI::Metagame::RegisterTypes();
    Engine::ComponentRegistry::Register<EventWindowStandIn>("EventWindowStandIn");
}

} // namespace Metagame::Events
