/*
 * Awake wires the button to a coroutine that clears the label, awaits one rewarded show and writes
 * the line chosen for its result.
 */
#include "HalvoAdsExample.h"

#include "services/ads/HalvoAds.h"

using Halvo::Ads::AdsShowResult;

std::string HalvoAdsExample::MessageFor(AdsShowResult result) {
    switch (result) {
    case AdsShowResult::Finished:
        return "User complete watching ads. Please reward him";
    case AdsShowResult::None:
    case AdsShowResult::Skipped:
    case AdsShowResult::Failed:
    case AdsShowResult::NotReady:
    case AdsShowResult::Unknown:
        return "User did not complete watching ads. Please punish him";
    default:
        return {};
    }
}

void HalvoAdsExample::Awake() {
    Halvo::Ads::HalvoAds::facade().Init();
    _button->onClick().AddListener([this] { OnButtonClick(); });
}

Engine::Task<> HalvoAdsExample::OnButtonClick() {
    // The reference is copied into the coroutine's frame because this component may be destroyed
    // during the await; after it, only locals and the static MessageFor are used.
    Engine::ObjectRef<Engine::UI::Text> message = _message;
    message->SetText("");
    const AdsShowResult result = co_await Halvo::Ads::HalvoAds::ShowAd();
    // The screen may have gone while the advert played.
    if (message)
        message->SetText(MessageFor(result));
}
