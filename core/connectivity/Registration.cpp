#include "core/connectivity/Registration.h"

#include "core/connectivity/CheckInternetConfig.h"
#include "platform/engine/Resources.h"

namespace Halvo::Core {

void RegisterTypes() {
    Engine::Resources::RegisterType<CheckInternetConfig>("CheckInternetConfig");
}

} // namespace Halvo::Core
