#pragma once

#include "services/cloud/SaveView.h"

#include "services/users/DumpModel.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/ui/Button.h"

#include <optional>

namespace Halvo::Cloud {

struct ResolveDialogArgs {
    Users::DumpModel localDump;
    Users::DumpModel remoteDump;
};

enum class ResolveDialogResult { None = 0, Local = 1, Remote = 2 };

// The save-conflict dialog: both saves side by side; the player keeps the device's or the cloud's.
class ResolveSaveWindow : public Engine::Component {
public:
    // Wires the buttons: `local` closes with Local, `remote` with Remote.
    void Setup(Engine::UI::Button* local, Engine::UI::Button* remote, SaveView* localSaveView,
               SaveView* remoteSaveView);

    // Fills both previews, shows the dialog and completes with the choice. A dialog still open is closed with None.
    Engine::Task<ResolveDialogResult> ShowDialog(ResolveDialogArgs args);
    // Hides the dialog and completes the pending ShowDialog; nothing when none is pending.
    void Close(ResolveDialogResult result);
    bool isShown() const { return _pending.has_value(); }

protected:
    void OnDestroy() override;

private:
    void OnShow(const ResolveDialogArgs& args);
    void OnLocal() { Close(ResolveDialogResult::Local); }
    void OnRemote() { Close(ResolveDialogResult::Remote); }
    void Unwire();

    Engine::ObjectRef<Engine::UI::Button> _local, _remote;
    Engine::ObjectRef<SaveView> _localSaveView, _remoteSaveView;
    std::optional<Engine::TaskCompletionSource<ResolveDialogResult>> _pending;
};

} // namespace Halvo::Cloud
