/*
 * Binds the dialog's buttons so that each one closes it. Cancel is bound once at creation, while
 * the other two are rebound on every open with that call's callbacks.
 */
#include "ui/metagame/FullChestSlotsDialog.h"

#include <utility>

namespace UI::Metagame::Windows::MainWindow {

namespace {
void BindThenClose(Engine::UI::Button* button, std::function<void()> action, BaseWindow* window) {
    if (!button)
        return;
    // Drops the callbacks of the previous open, which would otherwise run again.
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener([window, action = std::move(action)] {
        // Runs while the dialog is still open; closing comes after it.
        if (action)
            action();
        window->Close();
    });
}
} // namespace

void FullChestSlotsDialog::SetButtons(Engine::UI::Button* toChests, Engine::UI::Button* ok,
                                      Engine::UI::Button* cancel) {
    _toChests = toChests;
    _ok = ok;
    _cancel = cancel;
}

// SetButtons must come before this, or cancel stays unbound.
void FullChestSlotsDialog::Init() {
    if (auto* cancel = _cancel.Get())
        cancel->onClick().AddListener([this] { Close(); });
}

void FullChestSlotsDialog::Open(std::function<void()> toChestsAction, std::function<void()> okAction) {
    BindThenClose(_ok.Get(), std::move(okAction), this);
    BindThenClose(_toChests.Get(), std::move(toChestsAction), this);
    Open();
}

} // namespace UI::Metagame::Windows::MainWindow
