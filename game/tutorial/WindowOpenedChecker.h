/*
 * Compares a window's open state with the authored one at each poll, keeping nothing in between.
 */
#pragma once

#include "game/tutorial/RefreshTutorialChecker.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"
#include "ui/metagame/BaseWindow.h"

namespace Game::Tutorial {

// True while its window's open state is `_isOpened`.
class WindowOpenedChecker : public RefreshTutorialChecker {
public:
    bool Check() override {
        const auto* window = _window.Get();
        // With `_isOpened` false it holds while the window exists and is closed. A missing window
        // gives false for either setting, so it does not count as closed.
        return window && window->IsOpened() == _isOpened;
    }

    HALVO_FIELDS_DERIVED(WindowOpenedChecker, RefreshTutorialChecker, HALVO_FIELD(_window, "_window"),
                         HALVO_FIELD(_isOpened, "_isOpened"))

private:
    Engine::ObjectRef<UI::Metagame::Windows::MainWindow::BaseWindow> _window;
    bool _isOpened = true;
};

} // namespace Game::Tutorial
