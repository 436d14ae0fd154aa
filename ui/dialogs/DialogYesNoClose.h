#pragma once

#include "ui/dialogs/BaseDialog.h"

#include "data/views/DialogResult.h"

#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"

namespace UI::Dialogs {

using DialogResult = UI::Metagame::Windows::MainWindow::DialogResult;

// A question with yes (Ok), no (Cancel) and close (None) buttons, each optional: a dialog without a no button
// answers only Ok or None.
class DialogYesNoClose : public BaseDialog<DialogResult> {
public:
    void SetButtons(Engine::UI::Button* closeButton, Engine::UI::Button* yesButton, Engine::UI::Button* noButton);

    HALVO_FIELDS(DialogYesNoClose, HALVO_FIELD(_closeButton, "_closeButton"), HALVO_FIELD(_yesButton, "_yesButton"),
                 HALVO_FIELD(_noButton, "_noButton"))

protected:
    void Awake() override;

private:
    Engine::ObjectRef<Engine::UI::Button> _closeButton;
    Engine::ObjectRef<Engine::UI::Button> _yesButton;
    Engine::ObjectRef<Engine::UI::Button> _noButton;
};

} // namespace UI::Dialogs
