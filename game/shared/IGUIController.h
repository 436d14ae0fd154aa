#pragma once

#include "game/shared/ILevelObjectInfo.h"
#include "game/shared/IPlayerBattleInfoView.h"
#include "game/shared/ISpecialPlayerProfileActionRegisterator.h"
#include "game/shared/JoystickBlockType.h"
#include "game/shared/NavigationMapType.h"
#include "game/shared/StateRefresher.h"
#include "game/shared/TypeUpButton.h"
#include "game/sources/utilites/ISpriteLoader.h"
#include "game/sources/utilites/MissionFailViewInfo.h"
#include "game/units/ReasonChangeHP.h"
#include "platform/engine/Vector.h"
#include "platform/runtime/Delegate.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventTrigger.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class TextAsset;
class Transform;
} // namespace Engine

namespace Engine::UI {
class EventSystem;
}

namespace Game {
struct PlayerHelperViewInfo;
}

namespace Metagame {
class BaseRefreshInfo;
}

namespace Game::Level {
enum class RewardType : std::int32_t;
class AlertInfo;
} // namespace Game::Level

namespace Game::Player {

// The hero's controls as the HUD binds them.
struct PlayerInputActions {
    // The move stick's events; the hero reads the axis of an AxisEventData.
    Runtime::Delegate<void(const Engine::UI::BaseEventData&)> move;
    // The action button; the HUD always passes true.
    Runtime::Delegate<void(bool)> playerAction;
    Runtime::Delegate<void()> jumpOff;
    Runtime::Delegate<void()> bombAttack;
    Runtime::Delegate<void()> attack;
    Runtime::Delegate<void()> switchAutoAttack;
    Runtime::Delegate<void()> superAttack;
    Runtime::Delegate<void()> heal;
};

// What the hero uses of the battle HUD facade GUIController, the battle's only entry into the UI. Implemented by
// the battle presentation's GUIController.
class IGUIController {
public:
    virtual ~IGUIController() = default;

    // Chooses the HUD variant for the mission and binds the controls; a button forwards a press only while it is
    // interactable.
    virtual void Init(const PlayerInputActions& actions) = 0;
    virtual Runtime::Delegate<void(const UI::Elements::CooldownHealRefresher&)> GetRefreshHealButtonAction() = 0;
    // Empty without a HUD variant.
    virtual Runtime::Delegate<void(bool)> GetRefreshSwitchAutoAttack() = 0;
    // Nothing for none; else hands the registrator the HUD's show-profile listener.
    virtual void RegisterSpecialPlayerProfileAction(ISpecialPlayerProfileActionRegisterator* registerator) = 0;
    virtual void RefreshActionButton(UI::TypeUpButton typeUpButton) = 0;
    virtual void SetActivePlayerControls(bool enable) = 0;
    // Only the block type reaches the stick.
    virtual void EnableInput(bool enable, UI::JoystickBlockType blockType) = 0;
    virtual void EnableVisualHUD(bool enable) = 0;
    // The hero's bars; none while the HUD has no view for them.
    virtual IPlayerBattleInfoView* GetPlayerBattleInfoView() = 0;

    virtual Engine::UI::EventTrigger* GetMoveTrigger() = 0;
    virtual Engine::UI::EventTrigger* GetActionTrigger() = 0;
    virtual Engine::UI::EventTrigger* GetSuperAttackTrigger() = 0;
    virtual Engine::UI::EventTrigger* GetHealTrigger() = 0;

    // Death and resurrection.
    // Pauses the game and opens the resurrect window. It offers the paid resurrection only when money >= price
    // and `resurrect` is set (an empty one means the mission has no paid resurrection), ending the pause before
    // calling it; otherwise it leads to the fail window, which gives back `items` as chosen and calls
    // `changeScene` with the player's choice.
    virtual void ShowResurrectWindow(std::int32_t price, std::int32_t money,
                                     Assets::Sources::Game::Utilites::MissionFailViewInfo items,
                                     Runtime::Delegate<void()> resurrect,
                                     Runtime::Delegate<void(Game::NavigationMapType)> changeScene) = 0;

    // Consumables. The bomb button's refresh; the heal and bomb buttons' icons (each also shows its button's
    // background).
    virtual UI::Elements::RefreshBombButtonAction GetRefreshBombButtonAction() = 0;
    virtual void SetInfoHealButton(std::shared_ptr<Assets::Sources::Game::Utilites::ISpriteLoader> iconSetter) = 0;
    virtual void SetBombInfoButton(std::shared_ptr<Assets::Sources::Game::Utilites::ISpriteLoader> iconSetter) = 0;

    // What the mission controller uses.
    // A miss or block text at (start, direction); the damage-number manager's ApplyMessage (issue M3).
    using MissMessageAction =
        Runtime::Delegate<void(Engine::Vector3, Engine::Vector3, const std::string&, Game::Units::ReasonChangeHP)>;
    // Called with a world position when an aim marker is tapped.
    using BombUseAction = Runtime::Delegate<void(Engine::Vector3)>;
    using SetStorylineAction = Runtime::Delegate<void(const std::string&, std::int32_t)>;
    using GetStorylineAction = Runtime::Delegate<std::int32_t(const std::string&)>;

    // The scene's input event system, which the hero's input set-up reads back.
    virtual void SetEventSystem(Engine::UI::EventSystem* eventSystem) = 0;
    virtual Engine::UI::EventSystem* GetEventSystem() = 0;
    // Empty while the HUD has no damage-number manager.
    virtual MissMessageAction GetApplyMessageAction() = 0;
    // The level's width and height, for the minimap and the full level map.
    virtual void SetMapParams(Engine::Vector2 size) = 0;
    virtual void EnablePlayerHelper(bool enable) = 0;
    virtual void InitPlayerHelper(const Game::PlayerHelperViewInfo& info) = 0;
    // Pauses and blocks input while the compiled story plays; `dialogFinishAction` runs before input comes back.
    virtual void InitStoryDialog(Engine::TextAsset* story, SetStorylineAction setStorylineAction,
                                 GetStorylineAction getStorylineAction, Runtime::Delegate<void()> dialogFinishAction,
                                 Runtime::Delegate<void()> madeChoise) = 0;
    // False, changing nothing, when there is no target to aim at.
    virtual bool EnableBombAimming(bool enable, BombUseAction useAction) = 0;
    // Flies the icon of the reward type from a world position to its HUD counter; `finishEffectAction` (may be
    // empty) runs when it lands.
    virtual void SpawnEffectReward(Game::Level::RewardType rewardType, Engine::Vector3 pos,
                                   Runtime::Delegate<void()> finishEffectAction) = 0;
    // A level object's widget by its type; none and other types are ignored.
    virtual void AddObjectToGameController(Game::ILevelObjectInfo* info) = 0;
    // An on-screen alert that follows the level object (a capture sphere with an enemy near) until removed.
    virtual void AddAlertShowing(Game::Level::AlertInfo* alertInfo) = 0;
    virtual void RemoveAlertShowing(Game::Level::AlertInfo* alertInfo) = 0;
    // The parent of the buffs' full-screen effects.
    virtual Engine::Transform* GetScreenEffectTransform() = 0;
    // A tournament goal mode's counter or timer record; the HUD answers by calling its registrator.
    virtual void CreateTournamentController(std::shared_ptr<::Metagame::BaseRefreshInfo> info) = 0;
};

} // namespace Game::Player
