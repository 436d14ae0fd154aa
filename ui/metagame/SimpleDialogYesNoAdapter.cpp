/*
 * Asks the stored question through the simple dialog and narrows its DialogResult to a bool.
 */
#include "ui/metagame/SimpleDialogYesNoAdapter.h"

#include "core/asyncs/TaskExtension.h"
#include "platform/runtime/Log.h"

#include <utility>

namespace UI::Metagame::Windows::MainWindow {

namespace {
// Only Ok gives true, so a Cancel from a replaced dialog counts as no. Taken by value, the promise
// lives in the coroutine while it waits.
Halvo::Core::Asyncs::Promise<bool> IsYes(Halvo::Core::Asyncs::Promise<DialogResult> answer) {
    co_return (co_await std::move(answer)) == DialogResult::Ok;
}
} // namespace

Engine::Task<bool> SimpleDialogYesNoAdapter::ShowDialog() {
    auto* dialog = _dialog.Get();
    if (!dialog) {
        Runtime::Log::Error("SimpleDialogYesNoAdapter: the simple dialog is gone; answering no");
        return Engine::Task<bool>::FromResult(false);
    }
    return Halvo::Core::Asyncs::TaskExtension::ToTask(IsYes(dialog->ShowDialog(_question, true)));
}

} // namespace UI::Metagame::Windows::MainWindow
