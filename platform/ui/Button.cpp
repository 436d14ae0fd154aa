/*
 * Click sends a tap through EventSystem and learns from a flag set in OnPointerClick whether
 * onClick was raised.
 */
#include "platform/ui/Button.h"

#include "platform/ui/EventSystem.h"

namespace Engine::UI {

bool Button::Click() {
    _raised = false;
    EventSystem::Tap(sceneObject());
    return _raised;
}

void Button::OnPointerClick(PointerEventData& /*data*/) {
    if (!IsActive() || !IsInteractable())
        return;
    _raised = true;
    _onClick.Invoke();
}

} // namespace Engine::UI
