/*
 * Connects the button HUD's controls to the actions given to Init. The buttons act when the
 * pointer enters them, and movement goes through the move controller. Init also fetches the block
 * helpers that SetActivePlayerControls later uses, so that call has no effect before Init.
 * RefreshAutoAttack keeps the check box, the attack button and the indicator in agreement, while
 * the player helper has its own group and view.
 */
#include "game/presentation/HudSecond.h"

#include "platform/engine/SceneObject.h"

#include <utility>

namespace UI::GameElements {

namespace {
void ShowGroup(Engine::UI::CanvasGroup* group, bool shown) {
    if (!group)
        return;
    // Alpha 0 only makes a group invisible; without the other two settings it would still catch
    // touches.
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
}
} // namespace

void HudSecond::Awake() {
    // The helper group stays hidden until EnablePlayerHelper(true).
    ShowGroup(_playerHelperGroup.Get(), false);
}

void HudSecond::Init(MoveAction move, Runtime::Delegate<void(bool)> playerAction, Action jumpOff, Action attack,
                     Action switchAutoAttack, Action superAttack) {
    if (MoveController* controller = _moveController.Get())
        controller->SetMoveAction(std::move(move));
    // Binds an action to pointer enter instead of pointer down, so a finger that slides onto the
    // button also sets it off. A button without a trigger or an empty action binds nothing, and
    // the interactable state is asked at each event.
    auto onEnter = [](const Engine::ObjectRef<Engine::UI::Button>& button, Action action) {
        Engine::UI::EventTrigger* trigger = TriggerOf(button);
        if (!trigger || !action)
            return;
        trigger->AddEntry(Engine::UI::EventTriggerType::PointerEnter)
            .callback.AddListener([button, action = std::move(action)](Engine::UI::BaseEventData&) {
                if (Interactable(button))
                    action();
            });
    };
    // Tested here because the wrapping lambda is never empty itself, so the check inside onEnter
    // would let an empty playerAction through.
    if (playerAction)
        onEnter(_actionButton, [playerAction] { playerAction(true); });
    onEnter(_jumpOffButton, jumpOff);
    onEnter(_attackButton, attack);
    onEnter(_switchAutoAttackButton, std::move(switchAutoAttack));
    onEnter(_superAttack, superAttack);
    if (Engine::UI::Button* button = _actionButton.Get())
        _actionBlockButtonHelper = button->sceneObject().GetOrAddComponent<Elements::BlockButtonHelper>();
    if (Engine::UI::Button* button = _attackButton.Get())
        _superAttackBlockButtonHelper = button->sceneObject().GetOrAddComponent<Elements::BlockButtonHelper>();
    if (Engine::UI::Button* button = _superAttack.Get())
        button->SetInteractable(false);
    // The listeners above took copies of these actions, which is why they can be moved away only
    // now.
    _attack = std::move(attack);
    BindControls(std::move(playerAction), std::move(superAttack));
}

Engine::UI::EventTrigger* HudSecond::GetMoveTrigger() {
    MoveController* controller = _moveController.Get();
    return controller ? controller->GetMoveTrigger() : nullptr;
}

void HudSecond::EnableInput(JoystickBlockType blockType) {
    if (MoveController* controller = _moveController.Get())
        controller->EnableInput(blockType);
}

void HudSecond::SetActivePlayerControls(bool enable) {
    if (Elements::BlockButtonHelper* helper = _actionBlockButtonHelper.Get())
        helper->SetInteractable(enable);
    if (Elements::BlockButtonHelper* helper = _superAttackBlockButtonHelper.Get())
        helper->SetInteractable(enable);
}

void HudSecond::RefreshPlayerHelperInfo(const Game::Player::SuperAttackInfo& info) {
    if (Utils::CooldownImageCountView* view = _playerHelperView.Get())
        view->SetCount(info.Count);
}

Runtime::Delegate<void(bool)> HudSecond::GetRefreshSwitchAutoAttack() {
    return [self = Engine::ObjectRef<HudSecond>(this)](bool on) {
        if (HudSecond* live = self.Get())
            live->RefreshAutoAttack(on);
    };
}

void HudSecond::RefreshAutoAttack(bool on) {
    if (Utils::CheckBox* box = _switchAutoAttackCheckBox.Get())
        box->Check(on);
    // Manual attack is off while auto attack is on, which silences both the button's listener and
    // Attack().
    if (Engine::UI::Button* button = _attackButton.Get())
        button->SetInteractable(!on);
    if (Engine::Transform* indicator = _autoAttackIndicator.Get())
        indicator->sceneObject().SetActive(on);
}

void HudSecond::EnablePlayerHelper(bool enable) {
    ShowGroup(_playerHelperGroup.Get(), enable);
}

void HudSecond::InitPlayerHelper(const Game::PlayerHelperViewInfo& info) {
    Utils::CooldownImageCountView* view = _playerHelperView.Get();
    if (!view)
        return;
    view->InitPlayerHelper(info);
    // The callback refers to the view and not to this HUD, and does nothing once the view is gone.
    if (info.SetFinishCallback)
        info.SetFinishCallback([ref = Engine::ObjectRef<Utils::CooldownImageCountView>(view)] {
            if (Utils::CooldownImageCountView* live = ref.Get())
                live->Finish();
        });
}

void HudSecond::SetStick(Engine::Vector2 direction) {
    // The hero's own dead zone.
    constexpr float DeadZone = 0.1f;
    // Only the horizontal part counts and becomes two flags: -0.5 sets the first, 0.5 the second,
    // and 0.05 neither.
    if (MoveController* controller = _moveController.Get())
        controller->SetKeyboardMove(direction.x<-DeadZone, direction.x> DeadZone);
}

void HudSecond::Attack() {
    // The same test as in the button's listener, so an attack asked for by this call obeys the
    // button's state too.
    if (_attack && Interactable(_attackButton))
        _attack();
}

} // namespace UI::GameElements
