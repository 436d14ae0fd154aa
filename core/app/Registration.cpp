/*
 * Registers the application's data asset types with the engine's resources, each under a name.
 */
#include "core/app/Registration.h"

#include "core/app/AppBundleIdConfig.h"
#include "core/app/AppUrlsConfig.h"
#include "core/app/AppVersionConfig.h"
#include "core/app/BuildInfoAsset.h"
#include "platform/engine/AssetRegistration.h"
#include "platform/engine/Resources.h"

namespace Halvo::Core::App {

void RegisterTypes() {
    // The one name here that differs from its class: it is "BuildInfo", the same string as
    // BuildInfoAsset::resourcePath.
    Engine::Resources::RegisterType<App::BuildInfoAsset>("BuildInfo");
    Engine::Resources::RegisterType<App::AppVersionConfig>("AppVersionConfig");
    Engine::Resources::RegisterType<App::AppBundleIdConfig>("AppBundleIdConfig");
    Engine::Resources::RegisterType<AppUrlsConfig>("AppUrlsConfig");
}

} // namespace Halvo::Core::App
