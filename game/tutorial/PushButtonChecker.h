#pragma once

#include "game/tutorial/TutorialChecker.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"

namespace Game::Tutorial {

// Fires when its button is clicked while the checker is enabled.
class PushButtonChecker : public TutorialChecker {
public:
    // Also bound to scene events.
    void Finish() {
        if (enabled())
            InvokeFinishAction();
    }

    HALVO_FIELDS(PushButtonChecker, HALVO_FIELD(_button, "_button"))

protected:
    void Init() override {
        if (Engine::UI::Button* button = _button.Get())
            button->onClick().AddListener(WhileAlive(this, &PushButtonChecker::Finish));
    }

private:
    Engine::ObjectRef<Engine::UI::Button> _button;
};

} // namespace Game::Tutorial
