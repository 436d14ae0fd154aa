#pragma once

#include "ui/metagame/LocalizedString.h"
#include "ui/metagame/SimpleDialog.h"

#include "services/notifications/NotificationModel.h"

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Task.h"

namespace UI::Metagame::Windows::MainWindow {

// The notifications' yes/no question, asked with the scene's simple dialog: ok is yes; cancel, close, or the
// dialog being replaced or closed is no.
class SimpleDialogYesNoAdapter final : public Halvo::LocalNotifications::IDialogYesNoDialog {
public:
    SimpleDialogYesNoAdapter(SimpleDialog* dialog, LocalizedString question)
        : _dialog(dialog)
        , _question(std::move(question)) {}

    // Without the dialog: an error logged, no at once.
    Engine::Task<bool> ShowDialog() override;

private:
    Engine::ObjectRef<SimpleDialog> _dialog;
    LocalizedString _question;
};

} // namespace UI::Metagame::Windows::MainWindow
