/*
 * Registers the support services' types first, then ChildPopUpBus under the name given here as
 * text.
 */
#include "ui/windows/Registration.h"

#include "ui/windows/ChildPopUpBus.h"

#include "platform/engine/ComponentRegistration.h"
#include "services/support/Registration.h"

namespace UI::Windows {

void RegisterTypes() {
    Halvo::Support::RegisterTypes();
    Engine::ComponentRegistry::Register<ChildPopUpBus>("ChildPopUpBus");
}

} // namespace UI::Windows
