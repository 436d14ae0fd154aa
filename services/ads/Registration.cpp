/*
 * Ties type names to their C++ classes, running the core and analytics registrations first, so one
 * call covers all three.
 */
#include "services/ads/Registration.h"

#include "platform/engine/AssetRegistration.h"
#include "services/ads/AdsPlacement.h"
#include "services/ads/HalvoAdsConfig.h"
#include "services/ads/HalvoAdsFacade.h"
#include "services/analytics/Registration.h"

#include "core/connectivity/Registration.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"

namespace Halvo::Ads {

void RegisterTypes() {
    Core::RegisterTypes();
    Analytics::RegisterTypes();
    // Files refer to the types by these texts, so renaming one breaks the assets that already use
    // it.
    Engine::Resources::RegisterType<HalvoAdsConfig>("HalvoAdsConfig");
    Engine::Resources::RegisterType<AdsPlacement>("AdsPlacement");
    // Set up from HalvoAdsConfig::defaultConfigPath on first use, as the one code makes.
    Engine::ComponentRegistry::Register<HalvoAdsFacade>("HalvoAdsFacade");
}

} // namespace Halvo::Ads
