/*
 * Ties four asset types to the names under which the resource system knows them. Each name is a
 * plain string, so renaming a class does not change it.
 */
#include "core/CoreAssets.h"

#include "core/AppBundleIdConfig.h"
#include "core/AppUrlsConfig.h"
#include "core/AppVersionConfig.h"
#include "core/BuildInfoAsset.h"
#include "platform/engine/Resources.h"

namespace Halvo::Core {

void RegisterCoreAssets() {
    Engine::Resources::RegisterType<App::BuildInfoAsset>("BuildInfo");
    Engine::Resources::RegisterType<App::AppVersionConfig>("AppVersionConfig");
    Engine::Resources::RegisterType<App::AppBundleIdConfig>("AppBundleIdConfig");
    Engine::Resources::RegisterType<AppUrlsConfig>("AppUrlsConfig");
}

} // namespace Halvo::Core
