/*
 * Turns a cloud message into an awaited simple dialog and returns the dialog's promise as an
 * engine task.
 */
#include "ui/metagame/SimpleDialogMessageAdapter.h"

#include "core/asyncs/TaskExtension.h"
#include "platform/runtime/Log.h"

namespace UI::Metagame::Windows::MainWindow {

Engine::Task<> SimpleDialogMessageAdapter::ShowDialog(const Halvo::Cloud::DialogMessage& message) {
    // Looked up on each call, since the dialog can be destroyed while this adapter lives on.
    auto* dialog = _dialog.Get();
    if (!dialog) {
        Runtime::Log::Error("SimpleDialogMessageAdapter: the simple dialog is gone; message '" + message.title +
                            "' not shown");
        return Engine::Task<>::CompletedTask();
    }
    return Halvo::Core::Asyncs::TaskExtension::ToTask(dialog->ShowMessage(message.title, message.text, true));
}

} // namespace UI::Metagame::Windows::MainWindow
