#pragma once

#include "services/cloud/SaveView.h"

#include "services/users/DumpModel.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"

#include <optional>

namespace Halvo::Cloud {

struct ResolveDialogArgs {
    Users::DumpModel localDump;
    Users::DumpModel remoteDump;
};

enum class ResolveDialogResult { None = 0, Local = 1, Remote = 2 };

// The save-conflict dialog: both saves side by side; the player keeps the device's or the cloud's. A file names its
// buttons and previews; it wires the buttons when it wakes.
class ResolveSaveWindow : public Engine::Component {
public:
    HALVO_FIELDS(ResolveSaveWindow, HALVO_FIELD(_local, "_local"), HALVO_FIELD(_remote, "_remote"),
                 HALVO_FIELD(_localSaveView, "_localSaveView"), HALVO_FIELD(_remoteSaveView, "_remoteSaveView"))

    // Wires the buttons: `local` closes with Local, `remote` with Remote.
    void Setup(Engine::UI::Button* local, Engine::UI::Button* remote, SaveView* localSaveView,
               SaveView* remoteSaveView);

    // Fills both previews, shows the dialog and completes with the choice. A dialog still open is closed with None.
    Engine::Task<ResolveDialogResult> ShowDialog(ResolveDialogArgs args);
    // Hides the dialog and completes the pending ShowDialog; nothing when none is pending.
    void Close(ResolveDialogResult result);
    bool isShown() const { return _pending.has_value(); }

protected:
    void Awake() override { Wire(); }
    void OnDestroy() override;

private:
    void OnShow(const ResolveDialogArgs& args);
    void OnLocal() { Close(ResolveDialogResult::Local); }
    void OnRemote() { Close(ResolveDialogResult::Remote); }
    // Idempotent: a button is never subscribed twice.
    void Wire();
    void Unwire();

    Engine::ObjectRef<Engine::UI::Button> _local, _remote;
    Engine::ObjectRef<SaveView> _localSaveView, _remoteSaveView;
    std::optional<Engine::TaskCompletionSource<ResolveDialogResult>> _pending;
};

} // namespace Halvo::Cloud
