#include "services/ads/HalvoAds.h"

#include "services/ads/HalvoAdsFacade.h"

#include "platform/engine/SceneObject.h"

namespace Halvo::Ads {

IHalvoAdsFacade& HalvoAds::facade() {
    // Made once per process; again only after the loop was reset (tests).
    HalvoAdsFacade* facade = HalvoAdsFacade::current();
    if (!facade) {
        Engine::SceneObject* host = Engine::SceneObject::Create("HalvoAds");
        Engine::Object::DontDestroyOnLoad(host);
        facade = host->AddComponent<HalvoAdsFacade>();
        facade->Claim(); // also when its wake waits for a scene being built
    }
    facade->InitOnce();
    return *facade;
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
