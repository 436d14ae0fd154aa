#pragma once

#include "game/presentation/ActionButtonState.h"
#include "game/presentation/IHudVariant.h"
#include "game/presentation/SuperAttackInfoView.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/window/IHeroControls.h"

#include <vector>

namespace UI::Elements {
class BombButton;
class HealButton;
} // namespace UI::Elements

namespace UI::GameElements {

// What the two HUD variants share: the action button and its faces, the super-attack button and its counter,
// and the keyboard. Once bound (Init) the variant is the hero's controls the window's keyboard drives, through
// the same callbacks and interactable checks as the touches; the heal and bomb keys press those buttons.
class HudVariantBase : public Engine::Component, public IHudVariant, public Engine::Window::IHeroControls {
public:
    Engine::UI::EventTrigger* GetActionTrigger() override;
    Engine::UI::EventTrigger* GetSuperAttackTrigger() override;
    void RefreshActionButton(TypeUpButton typeUpButton) override;
    void RefreshSuperAttackInfo(const Game::Player::SuperAttackInfo& info) override;

    void SetActionButton(bool pressed) override;
    void SuperAttack() override;
    void Heal() override;
    void Bomb() override;

    HALVO_FIELDS(HudVariantBase, HALVO_FIELD(_actionButtonImage, "_actionButtonImage"),
                 HALVO_FIELD(_actionButtonBackground, "_actionButtonBackground"),
                 HALVO_FIELD(_actionButton, "_actionButton"), HALVO_FIELD(_acttionButtonStates, "_acttionButtonStates"),
                 HALVO_FIELD(_superAttack, "_superAttack"), HALVO_FIELD(_superAttackInfoView, "_superAttackInfoView"),
                 HALVO_FIELD(_healButton, "_healButton"), HALVO_FIELD(_bombButton, "_bombButton"))

protected:
    HudVariantBase() = default;
    void OnDisable() override;

    // Keeps the callbacks the keyboard shares and hands the variant to the keyboard.
    void BindControls(Runtime::Delegate<void(bool)> playerAction, Action superAttack);
    static bool Interactable(const Engine::ObjectRef<Engine::UI::Button>& button);
    static Engine::UI::EventTrigger* TriggerOf(const Engine::ObjectRef<Engine::UI::Button>& button);

    Engine::ObjectRef<Engine::UI::Image> _actionButtonImage;
    Engine::ObjectRef<Engine::UI::Image> _actionButtonBackground;
    Engine::ObjectRef<Engine::UI::Button> _actionButton;
    std::vector<ActionButtonState> _acttionButtonStates;
    Engine::ObjectRef<Engine::UI::Button> _superAttack;
    Engine::ObjectRef<SuperAttackInfoView> _superAttackInfoView;
    // The buttons the keyboard's heal and bomb keys press.
    Engine::ObjectRef<Elements::HealButton> _healButton;
    Engine::ObjectRef<Elements::BombButton> _bombButton;

    Runtime::Delegate<void(bool)> _playerAction;
    Action _superAttackAction;
};

} // namespace UI::GameElements
