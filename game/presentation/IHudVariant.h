#pragma once

#include "game/shared/JoystickBlockType.h"
#include "game/shared/SuperAttackInfo.h"
#include "game/shared/TypeUpButton.h"
#include "platform/runtime/Delegate.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventTrigger.h"

namespace Game {
// The player-helper button's record, built by the mission controller: only passed on here.
struct PlayerHelperViewInfo;
} // namespace Game

namespace UI {

// One of the two battle HUD layouts (the joystick HudFirst, the buttons HudSecond) as the facade forwards to it.
// Implemented by the HUD variants (issue P3).
class IHudVariant {
public:
    using MoveAction = Runtime::Delegate<void(const Engine::UI::BaseEventData&)>;
    using Action = Runtime::Delegate<void()>;

    virtual ~IHudVariant() = default;
    virtual void Init(MoveAction move, Runtime::Delegate<void(bool)> playerAction, Action jumpOff, Action attack,
                      Action switchAutoAttack, Action superAttack) = 0;
    virtual Engine::UI::EventTrigger* GetMoveTrigger() = 0;
    virtual Engine::UI::EventTrigger* GetActionTrigger() = 0;
    virtual Engine::UI::EventTrigger* GetSuperAttackTrigger() = 0;
    virtual void RefreshActionButton(TypeUpButton typeUpButton) = 0;
    virtual void EnableInput(JoystickBlockType blockType) = 0;
    virtual void EnableTutorialMode(bool tutorial) = 0;
    virtual void SetActivePlayerControls(bool enable) = 0;
    virtual void RefreshSuperAttackInfo(const Game::Player::SuperAttackInfo& info) = 0;
    virtual void RefreshPlayerHelperInfo(const Game::Player::SuperAttackInfo& info) = 0;
    virtual Runtime::Delegate<void(bool)> GetRefreshSwitchAutoAttack() = 0;
    virtual void EnablePlayerHelper(bool enable) = 0;
    virtual void InitPlayerHelper(const Game::PlayerHelperViewInfo& info) = 0;
};

} // namespace UI
