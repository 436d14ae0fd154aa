/*
 * Switches the button's interactivity and picture together; a missing reference skips only its own
 * half.
 */
#include "metagame/promocode/EnterPromoCodeButton.h"

namespace Metagame::PromoCode {

void EnterPromoCodeButton::SetState(bool active) {
    if (Engine::UI::Button* button = _button.Get())
        button->SetInteractable(active);
    if (Engine::UI::Image* image = _image.Get())
        image->SetSprite(active ? _activeSprite : _inactiveSprite);
}

} // namespace Metagame::PromoCode
