#include "core/connectivity/Registration.h"

#include "core/connectivity/CheckInternetConfig.h"
#include "core/connectivity/InternetTestService.h"
#include "core/patterns/Registration.h"
#include "platform/engine/AssetRegistration.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"

namespace Halvo::Core {

void RegisterTypes() {
    Game::Patterns::RegisterTypes();
    Engine::Resources::RegisterType<CheckInternetConfig>("CheckInternetConfig");
    Engine::ComponentRegistry::Register<InternetTestService>("InternetTestService");
}

} // namespace Halvo::Core
