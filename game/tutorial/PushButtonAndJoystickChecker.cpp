/*
 * Combines two inputs into one finish signal: stick moves only update `_joystickChecked`, and a
 * button press then calls Finish(), which reads that flag. Init() attaches both listeners, each
 * only if its object is there.
 */
#include "game/tutorial/PushButtonAndJoystickChecker.h"

#include "platform/ui/EventTrigger.h"

namespace Game::Tutorial {

namespace {
// How far the stick must be pushed, of its full length.
constexpr float kPushedStick = 0.5f;
} // namespace

void PushButtonAndJoystickChecker::Init() {
    if (Engine::UI::Button* button = _button.Get())
        if (auto* trigger = button->GetComponent<Engine::UI::EventTrigger>())
            trigger->AddEntry(Engine::UI::EventTriggerType::PointerDown)
                .callback.AddListener(WhileAlive(this, &PushButtonAndJoystickChecker::OnButtonDown));
    if (UI::JoystickController* joystick = _joystick.Get()) {
        // Stored before it is added, because Finish() needs this same action to take the listener
        // off again.
        _moveAction = WhileAlive(this, &PushButtonAndJoystickChecker::MoveJoystickCheck);
        joystick->AddEvent(_moveAction);
    }
}

void PushButtonAndJoystickChecker::MoveJoystickCheck(const Engine::UI::BaseEventData& eventData) {
    // Events without axis data leave the flag as it was. The length counts, not a single axis:
    // (0.4, 0.4) is about 0.57 long and passes, while (0.5, 0) does not, as the test is strict.
    if (const auto* axis = dynamic_cast<const Engine::UI::AxisEventData*>(&eventData))
        _joystickChecked = axis->moveVector.magnitude() > kPushedStick;
}

void PushButtonAndJoystickChecker::OnButtonDown(Engine::UI::BaseEventData&) {
    Finish();
}

void PushButtonAndJoystickChecker::Finish() {
    if (!enabled() || !_joystickChecked)
        return;
    InvokeFinishAction();
    if (UI::JoystickController* joystick = _joystick.Get(); joystick && _moveAction)
        joystick->RemoveEvent(_moveAction);
    // Emptied so that a later Finish() skips RemoveEvent().
    _moveAction = {};
}

} // namespace Game::Tutorial
