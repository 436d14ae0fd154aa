#pragma once

#include "game/presentation/BlockButtonHelper.h"
#include "game/presentation/HudVariantBase.h"
#include "game/presentation/MoveController.h"
#include "ui/utils/CheckBox.h"
#include "ui/utils/CooldownImageCountView.h"

#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"

namespace UI::GameElements {

// The buttons HUD: left and right move buttons and separate action, attack, jump-off, auto-attack and
// super-attack buttons, each acting when a pointer enters it while it is interactable; also the player-helper
// button.
class HudSecond : public HudVariantBase {
public:
    void Init(MoveAction move, Runtime::Delegate<void(bool)> playerAction, Action jumpOff, Action attack,
              Action switchAutoAttack, Action superAttack) override;
    Engine::UI::EventTrigger* GetMoveTrigger() override;
    void EnableInput(JoystickBlockType blockType) override;
    void EnableTutorialMode(bool) override {}
    // Blocks or unblocks the action and attack buttons, each keeping the state it had before.
    void SetActivePlayerControls(bool enable) override;
    void RefreshPlayerHelperInfo(const Game::Player::SuperAttackInfo& info) override;
    Runtime::Delegate<void(bool)> GetRefreshSwitchAutoAttack() override;
    void EnablePlayerHelper(bool enable) override;
    void InitPlayerHelper(const Game::PlayerHelperViewInfo& info) override;
    void RefreshAutoAttack(bool on);

    void SetStick(Engine::Vector2 direction) override;
    void Attack() override;

    HALVO_FIELDS_DERIVED(HudSecond, HudVariantBase, HALVO_FIELD(_attackButton, "_attackButton"),
                         HALVO_FIELD(_switchAutoAttackButton, "_switchAutoAttackButton"),
                         HALVO_FIELD(_switchAutoAttackCheckBox, "_switchAutoAttackCheckBox"),
                         HALVO_FIELD(_autoAttackIndicator, "_autoAttackIndicator"),
                         HALVO_FIELD(_moveController, "_moveController"), HALVO_FIELD(_jumpOffButton, "_jumpOffButton"),
                         HALVO_FIELD(_playerHelperGroup, "_playerHelperGroup"),
                         HALVO_FIELD(_playerHelperView, "_playerHelperView"))

protected:
    void Awake() override;

private:
    Engine::ObjectRef<Engine::UI::Button> _attackButton;
    Engine::ObjectRef<Engine::UI::Button> _switchAutoAttackButton;
    Engine::ObjectRef<Utils::CheckBox> _switchAutoAttackCheckBox;
    Engine::ObjectRef<Engine::Transform> _autoAttackIndicator;
    Engine::ObjectRef<MoveController> _moveController;
    Engine::ObjectRef<Engine::UI::Button> _jumpOffButton;
    Engine::ObjectRef<Engine::UI::CanvasGroup> _playerHelperGroup;
    Engine::ObjectRef<Utils::CooldownImageCountView> _playerHelperView;
    Engine::ObjectRef<Elements::BlockButtonHelper> _actionBlockButtonHelper;
    // The attack button's, whatever the name says.
    Engine::ObjectRef<Elements::BlockButtonHelper> _superAttackBlockButtonHelper;
    Action _attack;
};

} // namespace UI::GameElements
