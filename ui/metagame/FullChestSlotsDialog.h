#pragma once

#include "ui/metagame/BaseWindow.h"

#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"

#include <functional>

namespace UI::Metagame::Windows::MainWindow {

// The chest slots are full: go to the chests, or go on without a chest.
class FullChestSlotsDialog : public BaseWindow {
public:
    using BaseWindow::Open;

    // Each callback may be empty; each button runs its own and closes.
    void Open(std::function<void()> toChestsAction, std::function<void()> okAction);

    // Editor values.
    void SetButtons(Engine::UI::Button* toChests, Engine::UI::Button* ok, Engine::UI::Button* cancel);

    HALVO_FIELDS_DERIVED(FullChestSlotsDialog, BaseWindow, HALVO_FIELD(_toChests, "_toChests"), HALVO_FIELD(_ok, "_ok"),
                         HALVO_FIELD(_cancel, "_cancel"))

protected:
    void Init() override;

private:
    Engine::ObjectRef<Engine::UI::Button> _toChests;
    Engine::ObjectRef<Engine::UI::Button> _ok;
    Engine::ObjectRef<Engine::UI::Button> _cancel;
};

} // namespace UI::Metagame::Windows::MainWindow
