/*
 * Forwards a press of the engine button as `click` with this component; Awake binds to the button
 * set by then.
 */
#include "metagame/offers/OffersChestButton.h"

namespace Metagame::Offers {

void OffersChestButton::Awake() {
    if (Engine::UI::Button* button = _button.Get())
        button->onClick().AddListener(Engine::UI::UIEvent<>::Listener::Bind(this, &OffersChestButton::ButtonOnClick));
}

void OffersChestButton::ButtonOnClick() {
    _click.Invoke(this);
}

} // namespace Metagame::Offers
