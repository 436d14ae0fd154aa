/*
 * Gives the adverts enums a text form through Runtime::EnumName; the facade and the configuration
 * use the module names in their messages.
 */
#include "services/ads/AdsShowResult.h"
#include "services/ads/HalvoAdsModule.h"
#include "services/ads/PlacementType.h"

namespace Halvo::Ads {

std::string ToString(AdsShowResult result) {
    return Runtime::EnumName(result);
}

std::string ToString(PlacementType type) {
    return Runtime::EnumName(type);
}

std::string ToString(HalvoAdsModule module) {
    return Runtime::EnumName(module);
}

} // namespace Halvo::Ads
