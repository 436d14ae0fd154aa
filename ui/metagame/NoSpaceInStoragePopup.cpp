/*
 * Runs one reusable popup in three ways: two Open overloads let the buttons act directly, while
 * ShowDialog hands the answer back as a promise. Each way first ends a dialog still awaited, then
 * picks the groups and rebinds the buttons it uses. _dialogSource marks an awaited dialog; Answer
 * and CancelPendingDialog are the two places that complete it.
 */
#include "ui/metagame/NoSpaceInStoragePopup.h"

#include "platform/engine/SceneObject.h"

#include <utility>

namespace UI::Metagame::Windows::MainWindow {

namespace Asyncs = Halvo::Core::Asyncs;
using ::Metagame::EntityType;

namespace {
void SetShown(const Engine::ObjectRef<Engine::Transform>& group, bool shown) {
    if (auto* transform = group.Get())
        transform->sceneObject().SetActive(shown);
}
} // namespace

void NoSpaceInStoragePopup::SetGroups(Engine::Transform* metalGroup, Engine::Transform* herbageGroup,
                                      Engine::Transform* cancelGroup) {
    _metalGroup = metalGroup;
    _herbageGroup = herbageGroup;
    _cancelButtonGroup = cancelGroup;
}

void NoSpaceInStoragePopup::SetButtons(Engine::UI::Button* ok, Engine::UI::Button* cancel) {
    _ok = ok;
    _cancel = cancel;
}

// A type other than Mine and Ferma leaves both storage groups hidden.
void NoSpaceInStoragePopup::ShowGroups(EntityType entityType) {
    SetShown(_metalGroup, entityType == EntityType::Mine);
    SetShown(_herbageGroup, entityType == EntityType::Ferma);
    SetShown(_cancelButtonGroup, false);
}

void NoSpaceInStoragePopup::Open(EntityType entityType) {
    // The buttons are rebound below, so an awaited dialog could never be answered any more.
    CancelPendingDialog();
    ShowGroups(entityType);
    if (auto* ok = _ok.Get()) {
        // The popup is reused, so a listener left from an earlier opening would run along with the
        // new one.
        ok->onClick().RemoveAllListeners();
        ok->onClick().AddListener([this] {
            InvokeOpenUpgradeStorageWindowEvent();
            Close();
        });
    }
    // The inherited overload without arguments, not a recursion.
    Open();
}

void NoSpaceInStoragePopup::Open(EntityType entityType, std::function<void()> cancel) {
    Open(entityType);
    // Must follow the inner Open, which hides this group.
    SetShown(_cancelButtonGroup, true);
    if (auto* button = _cancel.Get()) {
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([this, cancel = std::move(cancel)] {
            // The callback runs before the close; an empty one is skipped and the button just
            // closes.
            if (cancel)
                cancel();
            Close();
        });
    }
}

Asyncs::Promise<DialogResult> NoSpaceInStoragePopup::ShowDialog(EntityType entityType) {
    CancelPendingDialog();
    ShowGroups(entityType);
    Asyncs::PromiseCompletionSource<DialogResult> source;
    // Both stand for the same promise: buttons and closes complete it through the member, and the
    // caller gets it from the local.
    _dialogSource = source;
    if (auto* ok = _ok.Get()) {
        ok->onClick().RemoveAllListeners();
        ok->onClick().AddListener([this] { Answer(DialogResult::Ok); });
    }
    if (auto* cancel = _cancel.Get()) {
        cancel->onClick().RemoveAllListeners();
        cancel->onClick().AddListener([this] { Answer(DialogResult::Cancel); });
    }
    Open();
    return source.promise();
}

void NoSpaceInStoragePopup::InvokeOpenUpgradeStorageWindowEvent() {
    _openUpgradeStorageWindowEvent.Invoke(Data::MapScreenState::Production_Storage);
}

void NoSpaceInStoragePopup::Close() {
    BaseWindow::Close();
    CancelPendingDialog();
}

void NoSpaceInStoragePopup::CloseWithFade(float time) {
    BaseWindow::CloseWithFade(time);
    CancelPendingDialog();
}

void NoSpaceInStoragePopup::OnDestroy() {
    CancelPendingDialog();
    BaseWindow::OnDestroy();
}

// Taken before the close, so the close does not answer Cancel in its place.
void NoSpaceInStoragePopup::Answer(DialogResult result) {
    auto source = std::exchange(_dialogSource, nullptr);
    Close();
    // Completed last, so Close has already run when the caller learns the answer. For Ok, that
    // close found the member empty and its Cancel step did nothing.
    Asyncs::PromiseCompletionSource<DialogResult>::SafeCompleteAndNull(source, result);
}

// Does nothing when no dialog is awaited, so an open, a close or the destruction can call it
// without checking first.
void NoSpaceInStoragePopup::CancelPendingDialog() {
    if (_dialogSource)
        Asyncs::PromiseCompletionSource<DialogResult>::SafeCompleteAndNull(_dialogSource, DialogResult::Cancel);
}

} // namespace UI::Metagame::Windows::MainWindow
