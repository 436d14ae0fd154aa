/*
 * Binds up to three buttons in Awake, each to its own result; unlike in DialogOkClose, a missing
 * one is skipped without a log line.
 */
#include "ui/dialogs/DialogYesNoClose.h"

namespace UI::Dialogs {

void DialogYesNoClose::SetButtons(Engine::UI::Button* closeButton, Engine::UI::Button* yesButton,
                                  Engine::UI::Button* noButton) {
    _closeButton = closeButton;
    _yesButton = yesButton;
    _noButton = noButton;
}

void DialogYesNoClose::Awake() {
    Bind(_yesButton, DialogResult::Ok);
    Bind(_noButton, DialogResult::Cancel);
    Bind(_closeButton, DialogResult::None);
}

} // namespace UI::Dialogs
