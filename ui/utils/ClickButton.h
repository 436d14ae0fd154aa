#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"

namespace UI::Utils {

// Presses a button from code, only when a player could press it.
class ClickButton : public Engine::Component {
public:
    // Raises the button's click as a press would; nothing when the button is missing, not interactable, on an
    // inactive object, or under a canvas group (on its object or above) that is not interactable.
    void Click();

    void SetButton(Engine::UI::Button* button) { _button = button; }

    HALVO_FIELDS(ClickButton, HALVO_FIELD(_button, "_button"))

private:
    Engine::ObjectRef<Engine::UI::Button> _button;
};

} // namespace UI::Utils
