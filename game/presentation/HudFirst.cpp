/*
 * Connects the joystick HUD's controls to the actions given to Init, and passes input blocking,
 * tutorial mode and keyboard direction on to the joystick. The move, action and super-attack
 * listeners keep copies of their actions, and the base class gets the player and super-attack
 * actions through BindControls. The auto-attack switch is kept here for the delegate that answers
 * auto-attack changes.
 */
#include "game/presentation/HudFirst.h"

#include "platform/engine/SceneObject.h"

#include <utility>

namespace UI::GameElements {

void HudFirst::Init(MoveAction move, Runtime::Delegate<void(bool)> playerAction, Action /*jumpOff*/, Action /*attack*/,
                    Action switchAutoAttack, Action superAttack) {
    if (Engine::UI::EventTrigger* trigger = GetMoveTrigger(); trigger && move)
        trigger->AddEntry(Engine::UI::EventTriggerType::Move)
            .callback.AddListener([move](Engine::UI::BaseEventData& data) { move(data); });
    if (Engine::UI::EventTrigger* trigger = GetActionTrigger(); trigger && playerAction)
        trigger->AddEntry(Engine::UI::EventTriggerType::PointerDown)
            .callback.AddListener([playerAction](Engine::UI::BaseEventData&) { playerAction(true); });
    if (Engine::UI::EventTrigger* trigger = GetSuperAttackTrigger(); trigger && superAttack)
        trigger->AddEntry(Engine::UI::EventTriggerType::PointerDown)
            .callback.AddListener([button = _superAttack, superAttack](Engine::UI::BaseEventData&) {
                // Asked at press time, so a press on the disabled super-attack button does
                // nothing.
                if (Interactable(button))
                    superAttack();
            });
    if (Engine::UI::Button* button = _superAttack.Get())
        button->SetInteractable(false);
    _switchAutoAttack = std::move(switchAutoAttack);
    // Moving is fine only at this point, after the listeners above have taken their copies.
    BindControls(std::move(playerAction), std::move(superAttack));
}

Engine::UI::EventTrigger* HudFirst::GetMoveTrigger() {
    JoystickController* joystick = _joystick.Get();
    return joystick ? joystick->eventTrigger() : nullptr;
}

void HudFirst::EnableInput(JoystickBlockType blockType) {
    if (JoystickController* joystick = _joystick.Get())
        joystick->EnableInput(blockType);
}

void HudFirst::EnableTutorialMode(bool tutorial) {
    if (JoystickController* joystick = _joystick.Get())
        joystick->SetTutorialMode(tutorial);
}

void HudFirst::SetActivePlayerControls(bool enable) {
    if (Engine::UI::Button* button = _actionButton.Get())
        button->SetInteractable(enable);
    if (Engine::UI::Button* button = _superAttack.Get())
        button->SetInteractable(enable);
    // The stick's whole object is switched off, which also makes SetStick drop keyboard directions
    // until it is active again.
    if (JoystickController* joystick = _joystick.Get())
        joystick->sceneObject().SetActive(enable);
}

// A report that auto attack went off is answered by running the switch action, to turn it on
// again; a report of on does nothing, so the exchange ends there. The ObjectRef lets the delegate
// outlive this HUD.
Runtime::Delegate<void(bool)> HudFirst::GetRefreshSwitchAutoAttack() {
    return [self = Engine::ObjectRef<HudFirst>(this)](bool on) {
        HudFirst* live = self.Get();
        if (!on && live && live->_switchAutoAttack)
            live->_switchAutoAttack();
    };
}

void HudFirst::SetStick(Engine::Vector2 direction) {
    JoystickController* joystick = _joystick.Get();
    if (joystick && joystick->isActiveAndEnabled())
        joystick->SetKeyboardStick(direction);
}

} // namespace UI::GameElements
