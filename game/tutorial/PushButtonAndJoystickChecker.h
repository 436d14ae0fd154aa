#pragma once

#include "game/presentation/JoystickController.h"
#include "game/tutorial/TutorialChecker.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventData.h"

namespace Game::Tutorial {

// Fires when its button goes down, while the checker is enabled and the stick is pushed past half its length (a
// run and a press together). Stops listening to the stick once it has fired.
class PushButtonAndJoystickChecker : public TutorialChecker {
public:
    // Also bound to scene events.
    void Finish();
    // The stick's move events.
    void MoveJoystickCheck(const Engine::UI::BaseEventData& eventData);

    HALVO_FIELDS(PushButtonAndJoystickChecker, HALVO_FIELD(_button, "_button"), HALVO_FIELD(_joystick, "_joystick"),
                 HALVO_FIELD(_joystickChecked, "_joystickChecked"))

protected:
    void Init() override;

private:
    void OnButtonDown(Engine::UI::BaseEventData& eventData);

    // With an event trigger beside it.
    Engine::ObjectRef<Engine::UI::Button> _button;
    Engine::ObjectRef<UI::JoystickController> _joystick;
    bool _joystickChecked = false;
    // The listener on the stick, kept to take it off again.
    UI::JoystickController::MoveAction _moveAction;
};

} // namespace Game::Tutorial
