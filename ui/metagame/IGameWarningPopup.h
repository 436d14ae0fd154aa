#pragma once

#include "ui/metagame/GameWarningType.h"

#include <functional>

namespace UI::Metagame::Windows::MainWindow {

// The warning popup as the UI controller opens it. Implemented by the popups' GameWarningPopup: apply and cancel
// each run before it closes, the toggle reports the show-again choice; a type without settings opens nothing.
class IGameWarningPopup {
public:
    virtual ~IGameWarningPopup() = default;
    virtual void Open(GameWarningType gameWarningType, std::function<void()> applyAction,
                      std::function<void()> cancelAction, std::function<void(bool)> toggleShowAction) = 0;
};

} // namespace UI::Metagame::Windows::MainWindow
