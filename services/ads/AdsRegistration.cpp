/*
 * Ties the type names "HalvoAdsConfig" and "AdsPlacement" to their classes for the asset loader.
 */
#include "services/ads/AdsRegistration.h"

#include "services/ads/AdsPlacement.h"
#include "services/ads/HalvoAdsConfig.h"

#include "platform/engine/Resources.h"

namespace Halvo::Ads {

void RegisterAdsTypes() {
    Engine::Resources::RegisterType<HalvoAdsConfig>("HalvoAdsConfig");
    Engine::Resources::RegisterType<AdsPlacement>("AdsPlacement");
}

} // namespace Halvo::Ads
