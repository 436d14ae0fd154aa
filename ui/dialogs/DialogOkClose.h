#pragma once

#include "ui/dialogs/BaseDialog.h"

#include "data/views/DialogResult.h"

#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"

namespace UI::Dialogs {

using DialogResult = UI::Metagame::Windows::MainWindow::DialogResult;

// A question with an ok button (Ok) and a close button (None); both are expected in the scene.
class DialogOkClose : public BaseDialog<DialogResult> {
public:
    void SetButtons(Engine::UI::Button* closeButton, Engine::UI::Button* okButton);

    HALVO_FIELDS(DialogOkClose, HALVO_FIELD(_closeButton, "_closeButton"), HALVO_FIELD(_okButton, "_okButton"))

protected:
    void Awake() override;

private:
    Engine::ObjectRef<Engine::UI::Button> _closeButton;
    Engine::ObjectRef<Engine::UI::Button> _okButton;
};

} // namespace UI::Dialogs
