#pragma once

#include "data/views/DialogResult.h"
#include "ui/metagame/BaseWindow.h"
#include "ui/metagame/INoSpaceInStoragePopup.h"
#include "ui/metagame/MetaGameUIEvents.h"

#include "core/asyncs/Promise.h"
#include "core/asyncs/PromiseCompletionSource.h"
#include "data/models/EntityType.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"

#include <functional>

namespace UI::Metagame::Windows::MainWindow {

// The storage of metal (Mine) or herbage (Ferma) is full; ok offers the storage upgrade.
//
// An awaited dialog ends when the popup closes in any way: a button answers Ok or Cancel, and a close from code,
// another open or the popup's destruction answer Cancel, so no caller is left waiting.
class NoSpaceInStoragePopup : public BaseWindow, public INoSpaceInStoragePopup {
public:
    using BaseWindow::Open;

    // Ok raises the upgrade event and closes; no cancel button.
    void Open(::Metagame::EntityType entityType);
    // As above with the cancel button, which runs `cancel` when set and closes.
    void Open(::Metagame::EntityType entityType, std::function<void()> cancel) override;
    // Ok and cancel close and answer; the upgrade event is left to a caller that gets Ok.
    Halvo::Core::Asyncs::Promise<DialogResult> ShowDialog(::Metagame::EntityType entityType);
    void InvokeOpenUpgradeStorageWindowEvent();

    void Close() override;
    void CloseWithFade(float time) override;

    OpenWindowEvent& openUpgradeStorageWindowEvent() { return _openUpgradeStorageWindowEvent; }

    // Editor values.
    void SetGroups(Engine::Transform* metalGroup, Engine::Transform* herbageGroup, Engine::Transform* cancelGroup);
    void SetButtons(Engine::UI::Button* ok, Engine::UI::Button* cancel);

    HALVO_FIELDS_DERIVED(NoSpaceInStoragePopup, BaseWindow, HALVO_FIELD(_metalGroup, "_metalGroup"),
                         HALVO_FIELD(_herbageGroup, "_herbageGroup"),
                         HALVO_FIELD(_cancelButtonGroup, "_cancelButtonGroup"), HALVO_FIELD(_ok, "_ok"),
                         HALVO_FIELD(_cancel, "_cancel"),
                         HALVO_FIELD(_openUpgradeStorageWindowEvent, "_openUpgradeStorageWindowEvent"))

protected:
    void OnDestroy() override;

private:
    void ShowGroups(::Metagame::EntityType entityType);
    void Answer(DialogResult result);
    void CancelPendingDialog();

    Engine::ObjectRef<Engine::Transform> _metalGroup;
    Engine::ObjectRef<Engine::Transform> _herbageGroup;
    Engine::ObjectRef<Engine::Transform> _cancelButtonGroup;
    Engine::ObjectRef<Engine::UI::Button> _ok;
    Engine::ObjectRef<Engine::UI::Button> _cancel;
    OpenWindowEvent _openUpgradeStorageWindowEvent;
    Halvo::Core::Asyncs::PromiseCompletionSource<DialogResult> _dialogSource = nullptr;
};

} // namespace UI::Metagame::Windows::MainWindow
