/*
 * Setup only stores its two values and Update applies them on the following frames, so nothing has
 * to announce the end of the cool-down.
 */
#include "metagame/offers/ChestsByAdsWatch.h"

#include "core/time/GameDateTime.h"

namespace Metagame::Offers {

void ChestsByAdsWatch::Setup(Runtime::DateTime expire, bool isButtonEnabled) {
    _expire = expire;
    _isEnabled = isButtonEnabled;
}

void ChestsByAdsWatch::Awake() {
    if (Engine::UI::Button* button = _button.Get())
        button->onClick().AddListener(Engine::UI::UIEvent<>::Listener::Bind(this, &ChestsByAdsWatch::ButtonOnClick));
}

void ChestsByAdsWatch::Update() {
    // The comparison is inclusive: at exactly `_expire` the button is already interactable.
    if (Engine::UI::Button* button = _button.Get())
        button->SetInteractable(_isEnabled || Halvo::Core::TimeUtils::GameDateTime::Now() >= _expire);
}

void ChestsByAdsWatch::ButtonOnClick() {
    _click.Invoke();
}

} // namespace Metagame::Offers
