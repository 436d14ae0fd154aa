/*
 * Looks up the pop-up provider once at start, but asks it for the pop-up on each tap, so none
 * needs to exist earlier.
 */
#include "ui/elements/ChestInfoButton.h"

namespace UI::Elements {

void ChestInfoButton::Start() {
    _chestInfoProvider = GetComponentInParent<UI::Metagame::IChestInfoProvider>(true);
}

void ChestInfoButton::SetInfo(const std::shared_ptr<::Metagame::ChestFillingInfo>& chestFillingInfo) {
    auto* button = _infoButton.Get();
    if (!chestFillingInfo || !button)
        return;
    // The button may be filled again for another chest; without clearing, one tap would also run
    // the handlers of earlier fills.
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener([this, chestFillingInfo] {
        auto* provider = _chestInfoProvider.Get();
        UI::Metagame::IChestInfoPopup* popup = provider ? provider->GetChestInfoPopup() : nullptr;
        if (!popup)
            return;
        popup->SetInfo(chestFillingInfo);
        popup->OpenWithFade(_fadeTime);
    });
}

} // namespace UI::Elements
