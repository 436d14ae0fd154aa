#pragma once

#include "game/tutorial/RefreshTutorialChecker.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"
#include "ui/metagame/BaseWindow.h"

namespace Game::Tutorial {

// What the two checkers of the mission window share: once armed, true `_seconds` of game time later whenever the
// window is open. Arming is never undone.
class BattleWindowChecker : public RefreshTutorialChecker {
public:
    bool Check() override;

    HALVO_FIELDS_DERIVED(BattleWindowChecker, RefreshTutorialChecker, HALVO_FIELD(_baseWindow, "_baseWindow"),
                         HALVO_FIELD(_seconds, "_seconds"), HALVO_FIELD(_timeCheck, "_timeCheck"))

protected:
    void Arm();

    Engine::ObjectRef<UI::Metagame::Windows::MainWindow::BaseWindow> _baseWindow;
    float _seconds = 0.0f;
    // The game time from which the check holds; 0 until armed.
    float _timeCheck = 0.0f;
};

} // namespace Game::Tutorial
