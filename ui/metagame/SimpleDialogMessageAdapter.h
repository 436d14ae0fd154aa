#pragma once

#include "ui/metagame/SimpleDialog.h"

#include "services/cloud/CloudControllerHost.h"

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Task.h"

namespace UI::Metagame::Windows::MainWindow {

// The cloud controller's message dialog, shown as the scene's simple dialog with a title.
class SimpleDialogMessageAdapter final : public Halvo::Cloud::IMessageDialog {
public:
    explicit SimpleDialogMessageAdapter(SimpleDialog* dialog)
        : _dialog(dialog) {}

    // Completes when the player closes it, or when something else replaces or closes it. Without the dialog: an
    // error logged, completed at once.
    Engine::Task<> ShowDialog(const Halvo::Cloud::DialogMessage& message) override;

private:
    Engine::ObjectRef<SimpleDialog> _dialog;
};

} // namespace UI::Metagame::Windows::MainWindow
