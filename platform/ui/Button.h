#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace Engine::UI {

// A push button. A click raises onClick only when the button is enabled on an active object and interactable
// (CanvasGroup included); whether the pointer reaches it at all is the EventSystem's gate.
class Button : public Selectable, public IPointerClickHandler {
public:
    Button() = default;

    UIEvent<>& onClick() { return _onClick; }

    // A player's tap on the button: EventSystem::Tap on its object. True when onClick was raised.
    bool Click();

    void OnPointerClick(PointerEventData& data) override;

    HALVO_FIELDS_DERIVED(Button, Selectable, HALVO_FIELD(_onClick, "onClick"))

private:
    UIEvent<> _onClick;
    bool _raised = false;
};

} // namespace Engine::UI
