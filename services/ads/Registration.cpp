#include "services/ads/Registration.h"

#include "services/ads/AdsPlacement.h"
#include "services/ads/HalvoAdsConfig.h"

#include "core/connectivity/Registration.h"
#include "platform/engine/Resources.h"

namespace Halvo::Ads {

void RegisterTypes() {
    Core::RegisterTypes();
    Engine::Resources::RegisterType<HalvoAdsConfig>("HalvoAdsConfig");
    Engine::Resources::RegisterType<AdsPlacement>("AdsPlacement");
}

} // namespace Halvo::Ads
