#pragma once

#include "game/presentation/HudVariantBase.h"
#include "game/presentation/JoystickController.h"

namespace UI::GameElements {

// The joystick HUD: a floating stick, the action button and the super-attack button. The hero attacks by itself
// here, so its auto attack is kept on.
class HudFirst : public HudVariantBase {
public:
    void Init(MoveAction move, Runtime::Delegate<void(bool)> playerAction, Action jumpOff, Action attack,
              Action switchAutoAttack, Action superAttack) override;
    Engine::UI::EventTrigger* GetMoveTrigger() override;
    void EnableInput(JoystickBlockType blockType) override;
    void EnableTutorialMode(bool tutorial) override;
    void SetActivePlayerControls(bool enable) override;
    void RefreshPlayerHelperInfo(const Game::Player::SuperAttackInfo&) override {}
    Runtime::Delegate<void(bool)> GetRefreshSwitchAutoAttack() override;
    void EnablePlayerHelper(bool) override {}
    void InitPlayerHelper(const Game::PlayerHelperViewInfo&) override {}

    void SetStick(Engine::Vector2 direction) override;
    // There is no attack button here.
    void Attack() override {}

    HALVO_FIELDS_DERIVED(HudFirst, HudVariantBase, HALVO_FIELD(_joystick, "_joystick"))

private:
    Engine::ObjectRef<JoystickController> _joystick;
    Action _switchAutoAttack;
};

} // namespace UI::GameElements
