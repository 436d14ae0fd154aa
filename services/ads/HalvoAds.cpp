#include "services/ads/HalvoAds.h"

#include "services/ads/HalvoAdsFacade.h"

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"

#include <string>

namespace Halvo::Ads {

namespace {

Engine::ObjectRef<HalvoAdsFacade>& FacadeSlot() {
    static Engine::ObjectRef<HalvoAdsFacade> facade;
    return facade;
}

HalvoAdsFacade& CreateFacade() {
    Engine::SceneObject* host = Engine::SceneObject::Create("HalvoAds");
    Engine::Object::DontDestroyOnLoad(host);
    auto* facade = host->AddComponent<HalvoAdsFacade>();
    auto* config = Engine::Resources::Load<HalvoAdsConfig>(std::string(HalvoAdsConfig::defaultConfigPath));
    facade->Init(config);
    return *facade;
}

} // namespace

IHalvoAdsFacade& HalvoAds::facade() {
    // Once per process; again only after the loop was reset (tests).
    auto& slot = FacadeSlot();
    if (!slot)
        slot = &CreateFacade();
    return *slot.Get();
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

void HalvoAds::Preload(PlacementType placementType) { facade().Prelod(placementType); }

} // namespace Halvo::Ads
