/*
 * Keeps which library tab is open and makes the button's picture, text colours and new-code dot
 * follow it, then tells the StateChanged listeners.
 */
#include "metagame/promocode/LibraryButtonStatePanel.h"

#include "metagame/offers/InjectExtension.h"

#include <algorithm>

namespace Metagame::PromoCode {

void LibraryButtonStatePanel::Awake() {
    Offers::InjectExtension::InjectChildren(this, this);
    // _currentState starts as None, so this first switch gets past the same-state check and sets
    // up the visuals.
    SwitchState(LibraryPanelState::Building);
}

void LibraryButtonStatePanel::SwitchState(LibraryPanelState state) {
    if (state == _currentState)
        return;
    const auto settings = std::find_if(_states.begin(), _states.end(),
                                       [state](const ButtonStateSettings& row) { return row.State == state; });
    // A state without a settings row keeps the old picture, but the switch still goes through.
    if (settings != _states.end())
        if (Engine::UI::Image* image = _buttonImage.Get())
            image->SetSprite(settings->ButtonSprite);
    if (Engine::UI::Text* first = _firstText.Get())
        first->SetColor(state == LibraryPanelState::Building ? _activeColor : _inactiveColor);
    if (Engine::UI::Text* second = _secondText.Get())
        second->SetColor(state == LibraryPanelState::Share ? _activeColor : _inactiveColor);
    // Stored before StateChanged is raised, so a listener that reads currentState() sees the new
    // tab.
    _currentState = state;
    if (state == LibraryPanelState::Share)
        if (Engine::SceneObject* dot = _newPromoDot.Get())
            dot->SetActive(false);
    StateChanged.Raise(state);
}

void LibraryButtonStatePanel::SetNewPromoDot() {
    if (Engine::SceneObject* dot = _newPromoDot.Get())
        dot->SetActive(true);
}

} // namespace Metagame::PromoCode
