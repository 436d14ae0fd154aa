#include "services/ads/AdsShowResult.h"
#include "services/ads/HalvoAdsModule.h"
#include "services/ads/PlacementType.h"

namespace Halvo::Ads {

std::string ToString(AdsShowResult result) {
    switch (result) {
    case AdsShowResult::None: return "None";
    case AdsShowResult::Finished: return "Finished";
    case AdsShowResult::CloseOffer: return "CloseOffer";
    case AdsShowResult::Skipped: return "Skipped";
    case AdsShowResult::Failed: return "Failed";
    case AdsShowResult::NotReady: return "NotReady";
    case AdsShowResult::NotInitialized: return "NotInitialized";
    case AdsShowResult::NoInternet: return "NoInternet";
    case AdsShowResult::NotSupported: return "NotSupported";
    case AdsShowResult::Unknown: return "Unknown";
    }
    return std::to_string(static_cast<int>(result));
}

std::string ToString(PlacementType type) {
    switch (type) {
    case PlacementType::RewardedVideo: return "RewardedVideo";
    case PlacementType::Offerwall: return "Offerwall";
    case PlacementType::Interstitial: return "Interstitial";
    case PlacementType::Banner: return "Banner";
    }
    return std::to_string(static_cast<int>(type));
}

std::string ToString(HalvoAdsModule module) {
    switch (module) {
    case HalvoAdsModule::None: return "None";
    case HalvoAdsModule::EngineNetwork: return "EngineNetwork";
    case HalvoAdsModule::SecondNetwork: return "SecondNetwork";
    case HalvoAdsModule::ThirdNetwork: return "ThirdNetwork";
    case HalvoAdsModule::Mediation: return "Mediation";
    }
    return std::to_string(static_cast<int>(module));
}

} // namespace Halvo::Ads
