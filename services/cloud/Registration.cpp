/*
 * Registers the library's components by name, after the UI, sign-in and support types that they
 * use.
 */
#include "services/cloud/Registration.h"

#include "services/cloud/AuthController.h"
#include "services/cloud/ResolveSaveWindow.h"
#include "services/cloud/SaveView.h"
#include "services/cloud/UserCloudController.h"

#include "services/auth/Registration.h"
#include "services/support/Registration.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/ui/Registration.h"

namespace Halvo::Cloud {

void RegisterTypes() {
    Engine::UI::RegisterTypes();
    Auth::RegisterTypes();
    Support::RegisterTypes();
    // The text is the name that files refer to, so it has to stay the same even if the class is
    // renamed; otherwise existing files no longer find the component.
    Engine::ComponentRegistry::Register<UserCloudController>("UserCloudController");
    Engine::ComponentRegistry::Register<ResolveSaveWindow>("ResolveSaveWindow");
    Engine::ComponentRegistry::Register<SaveView>("SaveView");
    Engine::ComponentRegistry::Register<AuthController>("AuthController");
}

} // namespace Halvo::Cloud
