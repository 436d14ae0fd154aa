/*
 * Binds the ok and close buttons in Awake to the results they answer; when one is missing, an
 * error is logged and the other still works.
 */
#include "ui/dialogs/DialogOkClose.h"

#include "platform/runtime/Log.h"

namespace UI::Dialogs {

// Call it before Awake, which reads the fields once to bind them.
void DialogOkClose::SetButtons(Engine::UI::Button* closeButton, Engine::UI::Button* okButton) {
    _closeButton = closeButton;
    _okButton = okButton;
}

void DialogOkClose::Awake() {
    if (!_closeButton || !_okButton)
        Runtime::Log::Error("DialogOkClose on " + sceneObject().name() +
                            ": set both _closeButton and _okButton; the missing one does nothing");
    Bind(_okButton, DialogResult::Ok);
    Bind(_closeButton, DialogResult::None);
}

} // namespace UI::Dialogs
