#pragma once

#include "game/tutorial/RefreshTutorialChecker.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"

#include <cstdint>

namespace Game::Tutorial {

// True from `_seconds` of the game clock after its button was clicked (the last click counts) on.
class TimerFromPushButtonChecker : public RefreshTutorialChecker {
public:
    bool Check() override;
    // The button's click.
    void StartTimer();

    HALVO_FIELDS_DERIVED(TimerFromPushButtonChecker, RefreshTutorialChecker, HALVO_FIELD(_button, "_button"),
                         HALVO_FIELD(_seconds, "_seconds"))

protected:
    void Init() override {
        if (Engine::UI::Button* button = _button.Get())
            button->onClick().AddListener(WhileAlive(this, &TimerFromPushButtonChecker::StartTimer));
    }

private:
    Engine::ObjectRef<Engine::UI::Button> _button;
    std::int32_t _seconds = 0;
    // Zero until the click.
    Runtime::DateTime _timeCheck;
};

} // namespace Game::Tutorial
