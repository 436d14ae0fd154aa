/*
 * Forwards static calls to one shared facade, which is fetched and set up on the way. The two
 * ShowAd coroutines await the result and raise the event themselves, so a show made directly on
 * the facade raises nothing.
 */
#include "services/ads/HalvoAds.h"

#include "services/ads/HalvoAdsFacade.h"

#include "platform/engine/ProcessWide.h"

namespace Halvo::Ads {

IHalvoAdsFacade& HalvoAds::facade() {
    HalvoAdsFacade& facade = Engine::ProcessWide<HalvoAdsFacade>::GetOrCreate("HalvoAds");
    // Runs on every access, but does nothing once the facade has been set up.
    facade.InitOnce();
    return facade;
}

Engine::Task<AdsShowResult> HalvoAds::ShowAd() {
    AdsShowResult result = co_await facade().ShowAd();
    if (result == AdsShowResult::Finished)
        ShowedRewardedVideoAction.Raise();
    co_return result;
}

Engine::Task<AdsShowResult> HalvoAds::ShowAd(PlacementType placementType) {
    AdsShowResult result = co_await facade().ShowAd(placementType);
    if (result == AdsShowResult::Finished && placementType == PlacementType::RewardedVideo)
        ShowedRewardedVideoAction.Raise();
    co_return result;
}

void HalvoAds::Preload(PlacementType placementType) {
    facade().Prelod(placementType);
}

} // namespace Halvo::Ads
