/*
 * Turns control calls into the callbacks kept by BindControls, and supplies event triggers for the
 * action and super-attack buttons. BindControls registers the object in HeroControlsSlot and
 * OnDisable releases it. SetActionButton and SuperAttack need both a bound callback and an
 * interactable button, while Heal and Bomb hand the press to the button component and leave
 * further checks to it.
 */
#include "game/presentation/HudVariantBase.h"

#include "game/presentation/BombButton.h"
#include "game/presentation/HealButton.h"

#include "platform/engine/SceneObject.h"
#include "platform/window/HeroControlsSlot.h"

#include <utility>

namespace UI::GameElements {

// A missing button counts as not interactable, so callers need no null check of their own.
bool HudVariantBase::Interactable(const Engine::ObjectRef<Engine::UI::Button>& button) {
    const Engine::UI::Button* live = button.Get();
    return live && live->interactable();
}

// The trigger component is added on first request if the button's object has none; a missing
// button gives null.
Engine::UI::EventTrigger* HudVariantBase::TriggerOf(const Engine::ObjectRef<Engine::UI::Button>& button) {
    Engine::UI::Button* live = button.Get();
    return live ? live->sceneObject().GetOrAddComponent<Engine::UI::EventTrigger>() : nullptr;
}

Engine::UI::EventTrigger* HudVariantBase::GetActionTrigger() {
    return TriggerOf(_actionButton);
}

Engine::UI::EventTrigger* HudVariantBase::GetSuperAttackTrigger() {
    return TriggerOf(_superAttack);
}

void HudVariantBase::RefreshActionButton(TypeUpButton typeUpButton) {
    ApplyActionButtonState(_acttionButtonStates, typeUpButton, _actionButtonImage.Get(), _actionButtonBackground.Get());
}

void HudVariantBase::RefreshSuperAttackInfo(const Game::Player::SuperAttackInfo& info) {
    if (SuperAttackInfoView* view = _superAttackInfoView.Get())
        view->Refresh(info);
}

void HudVariantBase::BindControls(Runtime::Delegate<void(bool)> playerAction, Action superAttack) {
    _playerAction = std::move(playerAction);
    _superAttackAction = std::move(superAttack);
    // Registered last, so both callbacks are in place before the slot can pass on a key.
    Engine::Window::HeroControlsSlot::Set(this);
}

void HudVariantBase::OnDisable() {
    Engine::Window::HeroControlsSlot::Release(this);
}

void HudVariantBase::SetActionButton(bool pressed) {
    // The action button acts on the press only, as the touch does.
    if (pressed && _playerAction && Interactable(_actionButton))
        _playerAction(true);
}

void HudVariantBase::SuperAttack() {
    if (_superAttackAction && Interactable(_superAttack))
        _superAttackAction();
}

void HudVariantBase::Heal() {
    if (Elements::HealButton* heal = _healButton.Get())
        heal->Heal();
}

void HudVariantBase::Bomb() {
    if (Elements::BombButton* bomb = _bombButton.Get())
        bomb->Fire();
}

} // namespace UI::GameElements
