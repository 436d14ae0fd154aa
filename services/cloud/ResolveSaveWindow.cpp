/*
 * Shows a local and a remote save side by side and returns the outcome as a task. ShowDialog
 * creates the pending result and Close settles it and hides the window, so at most one dialog is
 * pending at a time.
 */
#include "services/cloud/ResolveSaveWindow.h"

#include "platform/engine/SceneObject.h"

#include <utility>

namespace Halvo::Cloud {

void ResolveSaveWindow::Setup(Engine::UI::Button* local, Engine::UI::Button* remote, SaveView* localSaveView,
                              SaveView* remoteSaveView) {
    // Has to run before the handles are replaced; afterwards the old buttons could no longer be
    // reached to remove their listeners.
    Unwire();
    _local = Engine::ObjectRef<Engine::UI::Button>(local);
    _remote = Engine::ObjectRef<Engine::UI::Button>(remote);
    _localSaveView = Engine::ObjectRef<SaveView>(localSaveView);
    _remoteSaveView = Engine::ObjectRef<SaveView>(remoteSaveView);
    Wire();
}

void ResolveSaveWindow::Wire() {
    // Removing first keeps a repeated call from adding a second listener, which would handle one
    // click twice.
    Unwire();
    if (auto* button = _local.Get())
        button->onClick().AddListener(Engine::UI::UIEvent<>::Listener::Bind(this, &ResolveSaveWindow::OnLocal));
    if (auto* button = _remote.Get())
        button->onClick().AddListener(Engine::UI::UIEvent<>::Listener::Bind(this, &ResolveSaveWindow::OnRemote));
}

Engine::Task<ResolveDialogResult> ResolveSaveWindow::ShowDialog(ResolveDialogArgs args) {
    // A dialog that is still open ends with None, so its waiter is not left hanging.
    Close(ResolveDialogResult::None);
    OnShow(args);
    _pending.emplace();
    Engine::Task<ResolveDialogResult> choice = _pending->Task();
    sceneObject().SetActive(true);
    return choice;
}

void ResolveSaveWindow::Close(ResolveDialogResult result) {
    if (!_pending)
        return;
    // The pending result is taken out and cleared before it is settled. If settling resumes the
    // waiter at once and it opens the dialog again, the new one is neither overwritten nor hidden.
    Engine::TaskCompletionSource<ResolveDialogResult> pending = std::move(*_pending);
    _pending.reset();
    sceneObject().SetActive(false);
    pending.TrySetResult(result);
}

void ResolveSaveWindow::OnShow(const ResolveDialogArgs& args) {
    if (auto* view = _localSaveView.Get())
        view->SetDump(args.localDump);
    if (auto* view = _remoteSaveView.Get())
        view->SetDump(args.remoteDump);
}

// The listeners are bound to this object, so they must go before it does.
void ResolveSaveWindow::OnDestroy() {
    Unwire();
    Close(ResolveDialogResult::None);
}

void ResolveSaveWindow::Unwire() {
    if (auto* button = _local.Get())
        button->onClick().RemoveListener(Engine::UI::UIEvent<>::Listener::Bind(this, &ResolveSaveWindow::OnLocal));
    if (auto* button = _remote.Get())
        button->onClick().RemoveListener(Engine::UI::UIEvent<>::Listener::Bind(this, &ResolveSaveWindow::OnRemote));
}

} // namespace Halvo::Cloud
