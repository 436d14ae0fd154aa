/*
 * Saves the button's interactable state on a block and restores it on the unblock.
 */
#include "game/presentation/BlockButtonHelper.h"

namespace UI::Elements {

void BlockButtonHelper::Start() {
    _button = GetComponent<Engine::UI::Button>();
}

Engine::UI::Button* BlockButtonHelper::button() {
    // A helper asked before its first frame finds its button then.
    if (!_button)
        _button = GetComponent<Engine::UI::Button>();
    return _button.Get();
}

void BlockButtonHelper::SetInteractable(bool interactable) {
    Engine::UI::Button* target = button();
    if (!target)
        return;
    // A repeated block would save the locked state as the old one, and the unblock would then
    // leave the button off.
    if (_inited && interactable == _oldInteractable)
        return;
    if (!interactable) {
        _oldButtonInteractable = target->interactable();
        target->SetInteractable(false);
    } else {
        // Before any block there is no saved state, so a first unblock turns the button on.
        target->SetInteractable(_inited ? _oldButtonInteractable : true);
    }
    _inited = true;
    _oldInteractable = interactable;
}

} // namespace UI::Elements
