#include "services/auth/Registration.h"

#include "platform/engine/AssetRegistration.h"
#include "services/auth/AuthFacade.h"
#include "services/auth/HalvoAuthConfig.h"
#include "services/auth/HalvoOAuthConfig.h"
#include "services/webui/Registration.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"

namespace Halvo::Auth {

void RegisterTypes() {
    WebUI::RegisterTypes();
    Engine::Resources::RegisterType<HalvoAuthConfig>("HalvoAuthConfig");
    Engine::Resources::RegisterType<HalvoOAuthConfig>("HalvoOAuthConfig");
    Engine::Resources::RegisterType<GoogleAuthConfig>("GoogleAuthConfig");
    // Its configuration comes from HalvoAuthConfig::defaultConfigPath on first use, as for the one code makes.
    Engine::ComponentRegistry::Register<AuthFacade>("AuthFacade");
}

} // namespace Halvo::Auth
