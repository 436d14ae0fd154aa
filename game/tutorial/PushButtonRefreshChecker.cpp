/*
 * Turns pointer and key events into two flags that the polled Check() combines with "or". Pointer
 * handlers set `_pressedButton` according to `_pushCheckType`, and Update() tracks the key in
 * `_pressedKey`.
 */
#include "game/tutorial/PushButtonRefreshChecker.h"

#include "platform/ui/EventTrigger.h"
#include "platform/ui/Input.h"

namespace Game::Tutorial {

void PushButtonRefreshChecker::Init() {
    Engine::UI::Button* button = _button.Get();
    auto* trigger = button ? button->GetComponent<Engine::UI::EventTrigger>() : nullptr;
    // Without a button or its event trigger only the key can make the condition true.
    if (!trigger)
        return;
    trigger->AddEntry(Engine::UI::EventTriggerType::PointerDown)
        .callback.AddListener(WhileAlive(this, &PushButtonRefreshChecker::OnButtonDown));
    trigger->AddEntry(Engine::UI::EventTriggerType::PointerUp)
        .callback.AddListener(WhileAlive(this, &PushButtonRefreshChecker::OnButtonUp));
}

void PushButtonRefreshChecker::OnButtonDown(Engine::UI::BaseEventData&) {
    // With Up, a press alone does not count yet: press gives `_buttonWentDown`, and the release
    // after it gives `_pressedButton`. A release with no press before it changes nothing.
    if (_pushCheckType == PushCheckType::Up)
        _buttonWentDown = true;
    else
        _pressedButton = true;
}

void PushButtonRefreshChecker::OnButtonUp(Engine::UI::BaseEventData&) {
    switch (_pushCheckType) {
    case PushCheckType::DownUp:
        _pressedButton = false;
        break;
    case PushCheckType::Down:
        break;
    case PushCheckType::Up:
        // Latched, as Down is from the press.
        if (_buttonWentDown)
            _pressedButton = true;
        break;
    }
}

void PushButtonRefreshChecker::Update() {
    // The key is read ahead of the base Update(), so a press already counts in an evaluation due
    // this frame. If both edges come in one frame, the release wins.
    if (Engine::UI::Input::GetKeyDown(_key))
        _pressedKey = true;
    if (Engine::UI::Input::GetKeyUp(_key))
        _pressedKey = false;
    RefreshTutorialChecker::Update();
}

} // namespace Game::Tutorial
