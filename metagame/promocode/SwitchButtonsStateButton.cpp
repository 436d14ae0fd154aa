/*
 * Forwards a button's click to the injected panel together with the state set on this component,
 * listening from Awake to OnDestroy.
 */
#include "metagame/promocode/SwitchButtonsStateButton.h"

#include "metagame/promocode/LibraryButtonStatePanel.h"

namespace Metagame::PromoCode {

void SwitchButtonsStateButton::Awake() {
    if (Engine::UI::Button* button = _button.Get())
        button->onClick().AddListener(Engine::UI::UIEvent<>::Listener::Bind(this, &SwitchButtonsStateButton::OnClick));
}

void SwitchButtonsStateButton::OnDestroy() {
    if (Engine::UI::Button* button = _button.Get())
        button->onClick().RemoveListener(
            Engine::UI::UIEvent<>::Listener::Bind(this, &SwitchButtonsStateButton::OnClick));
}

void SwitchButtonsStateButton::OnClick() {
    // The panel is null until Inject has run; a click before that does nothing.
    if (_panel)
        _panel->SwitchState(_state);
}

} // namespace Metagame::PromoCode
