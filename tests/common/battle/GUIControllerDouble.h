/*
 * Lets battle code run against a HUD that draws nothing and remembers what it was told. Requests
 * flow in through the overrides and are appended to public containers, either as text in `calls`
 * or as typed values in a vector of their own, and tests read these directly. Callbacks that come
 * with a request are stored, not run, so the test decides when a window is answered or an effect
 * lands. Input flows the other way: Init stores the hero's actions, and Stick and Press invoke
 * them. Delegates handed out capture `this`, so the double must outlive their users.
 */
#pragma once

#include "game/shared/IGUIController.h"
#include "game/shared/IPlayerBattleInfoView.h"
#include "game/shared/ISpecialPlayerProfileActionRegisterator.h"
#include "game/shared/JoystickBlockType.h"
#include "game/shared/NavigationMapType.h"
#include "game/shared/StateRefresher.h"
#include "game/shared/TypeUpButton.h"
#include "game/sources/utilites/ISpriteLoader.h"
#include "game/sources/utilites/MissionFailViewInfo.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Enum.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventTrigger.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Halvo::Testing {

// The HUD's bars, keeping every value they were shown.
class BattleInfoViewDouble : public ::Game::Player::IPlayerBattleInfoView {
public:
    // Repeated values are kept as separate entries, so the size tells how often the bar was
    // refreshed and back() gives what it shows now.
    void UpdateRollBar(float fraction, bool notEnough) override { rollBar.emplace_back(fraction, notEnough); }
    void UpdateHealthBar(float fraction) override { healthBar.push_back(fraction); }
    // Only the count is kept; the sprite is dropped.
    void SetChest(std::shared_ptr<const Engine::Render::Sprite>, std::int32_t count) override {
        chestCounts.push_back(count);
    }

    std::vector<std::pair<float, bool>> rollBar;
    std::vector<float> healthBar;
    std::vector<std::int32_t> chestCounts;
};

// The battle HUD facade, recording what the battle asks of it; Stick and Press work the controls the hero bound.
class GUIControllerDouble : public ::Game::Player::IGUIController {
public:
    // A second Init replaces the earlier bindings, so Stick and Press reach the hero bound last;
    // `inits` shows whether that happened.
    void Init(const ::Game::Player::PlayerInputActions& bound) override {
        ++inits;
        actions = bound;
    }
    // Fetching the delegate records nothing; an entry is added, as a copy, each time the battle
    // calls it.
    Runtime::Delegate<void(const UI::Elements::CooldownHealRefresher&)> GetRefreshHealButtonAction() override {
        return [this](const UI::Elements::CooldownHealRefresher& refresher) { healButton.push_back(refresher); };
    }
    // An empty delegate, so auto-attack refreshes leave no trace here.
    Runtime::Delegate<void(bool)> GetRefreshSwitchAutoAttack() override { return {}; }
    // The double passes its own callback to the registrator it gets from the argument.
    // `profilesShown` therefore counts the times that callback is run, not the registrations. A
    // null registerator is ignored.
    void
    RegisterSpecialPlayerProfileAction(::Game::Player::ISpecialPlayerProfileActionRegisterator* registerator) override {
        if (registerator)
            registerator->GetSpecialPlayerProfileActionRegistrator()(
                [this](::Game::Player::ISpecialPlayerProfileInfo*) { ++profilesShown; });
    }
    void RefreshActionButton(UI::TypeUpButton typeUpButton) override { actionButton.push_back(typeUpButton); }
    void SetActivePlayerControls(bool enable) override {
        calls.push_back(std::string("controls ") + (enable ? "on" : "off"));
    }
    // The flag is not recorded: enabling and disabling with the same block type leave identical
    // lines, so a test cannot tell them apart from `calls`.
    void EnableInput(bool, UI::JoystickBlockType blockType) override {
        calls.push_back("input " + Runtime::EnumName(blockType));
    }
    void EnableVisualHUD(bool enable) override { calls.push_back(std::string("hud ") + (enable ? "on" : "off")); }
    ::Game::Player::IPlayerBattleInfoView* GetPlayerBattleInfoView() override { return &battleInfo; }
    // Null unless the test sets `moveTrigger`; the other three triggers are null in every case, so
    // the battle has only this one to attach to.
    Engine::UI::EventTrigger* GetMoveTrigger() override { return moveTrigger; }
    Engine::UI::EventTrigger* GetActionTrigger() override { return nullptr; }
    Engine::UI::EventTrigger* GetSuperAttackTrigger() override { return nullptr; }
    Engine::UI::EventTrigger* GetHealTrigger() override { return nullptr; }
    // Consumables.
    UI::Elements::RefreshBombButtonAction GetRefreshBombButtonAction() override {
        // Each refresh is stored with its type, in call order, so a test can check the sequence as
        // well as the last state.
        return [this](UI::Elements::RefreshType type, const UI::Elements::BombButtonRecord& record) {
            bombButton.emplace_back(type, record);
        };
    }
    // The shared pointer is kept, so the loader stays alive as long as the double, even after the
    // battle lets go of it.
    void SetInfoHealButton(std::shared_ptr<Assets::Sources::Game::Utilites::ISpriteLoader> icon) override {
        healIcons.push_back(std::move(icon));
    }
    void SetBombInfoButton(std::shared_ptr<Assets::Sources::Game::Utilites::ISpriteLoader> icon) override {
        bombIcons.push_back(std::move(icon));
    }
    std::vector<std::pair<UI::Elements::RefreshType, UI::Elements::BombButtonRecord>> bombButton;
    std::vector<std::shared_ptr<Assets::Sources::Game::Utilites::ISpriteLoader>> healIcons;
    std::vector<std::shared_ptr<Assets::Sources::Game::Utilites::ISpriteLoader>> bombIcons;

    // Death and resurrection: each offer as it came.
    struct ResurrectOffer {
        std::int32_t price = 0;
        std::int32_t money = 0;
        Assets::Sources::Game::Utilites::MissionFailViewInfo items;
        Runtime::Delegate<void()> resurrect;
        Runtime::Delegate<void(::Game::NavigationMapType)> changeScene;
    };
    // Nothing is answered here. The battle waits until the test runs `resurrect` or `changeScene`
    // from the stored offer, which plays the part of the player's choice. The braces fill
    // ResurrectOffer by position, so its field order must match.
    void ShowResurrectWindow(std::int32_t price, std::int32_t money,
                             Assets::Sources::Game::Utilites::MissionFailViewInfo items,
                             Runtime::Delegate<void()> resurrect,
                             Runtime::Delegate<void(::Game::NavigationMapType)> changeScene) override {
        resurrectOffers.push_back({price, money, std::move(items), std::move(resurrect), std::move(changeScene)});
    }
    std::vector<ResurrectOffer> resurrectOffers;

    // What the mission controller asks: each request as a line of `calls`, the values it handed in kept below.
    void SetEventSystem(Engine::UI::EventSystem* system) override { eventSystem = system; }
    // Returns whatever was set last, null before that; the double does not own it.
    Engine::UI::EventSystem* GetEventSystem() override { return eventSystem; }
    // Only the text survives, as in "message 25" for a text of "25"; both positions and the reason
    // are dropped.
    MissMessageAction GetApplyMessageAction() override {
        return [this](Engine::Vector3, Engine::Vector3, const std::string& text, ::Game::Units::ReasonChangeHP) {
            calls.push_back("message " + text);
        };
    }
    void SetMapParams(Engine::Vector2 size) override { mapSizes.push_back(size); }
    void EnablePlayerHelper(bool enable) override { calls.push_back(std::string("helper ") + (enable ? "on" : "off")); }
    void InitPlayerHelper(const ::Game::PlayerHelperViewInfo&) override { calls.push_back("helper info"); }
    // The actions that set and get the storyline are not kept. The finish and choice callbacks
    // are, and the dialog stays open, as far as the battle knows, until the test runs them.
    void InitStoryDialog(Engine::TextAsset* story, SetStorylineAction, GetStorylineAction,
                         Runtime::Delegate<void()> dialogFinishAction, Runtime::Delegate<void()> madeChoise) override {
        calls.push_back("story dialog");
        storyDialogs.push_back({story, std::move(dialogFinishAction), std::move(madeChoise)});
    }
    // The answer is `hasBombTargets` whether aiming is switched on or off. The use action is
    // discarded, so a throw cannot be triggered from here.
    bool EnableBombAimming(bool enable, BombUseAction) override {
        calls.push_back(std::string("bomb aim ") + (enable ? "on" : "off"));
        return hasBombTargets;
    }
    // The reward stays in flight until the test runs `landed`; there is no timer, and no line goes
    // into `calls`.
    void SpawnEffectReward(::Game::Level::RewardType type, Engine::Vector3 pos,
                           Runtime::Delegate<void()> finishEffectAction) override {
        rewardFlights.push_back({static_cast<std::int32_t>(type), pos, std::move(finishEffectAction)});
    }
    void AddObjectToGameController(::Game::ILevelObjectInfo* info) override { levelObjects.push_back(info); }
    void AddAlertShowing(::Game::Level::AlertInfo* alertInfo) override { alerts.push_back(alertInfo); }
    // Erases every matching entry: an alert added twice is gone after one removal, and removing
    // one that is not listed does nothing.
    void RemoveAlertShowing(::Game::Level::AlertInfo* alertInfo) override { std::erase(alerts, alertInfo); }
    Engine::Transform* GetScreenEffectTransform() override { return screenEffectTransform; }
    void CreateTournamentController(std::shared_ptr<::Metagame::BaseRefreshInfo> info) override {
        tournamentControllers.push_back(std::move(info));
    }

    struct StoryDialogRequest {
        Engine::TextAsset* story = nullptr;
        Runtime::Delegate<void()> finish;
        Runtime::Delegate<void()> choice;
    };
    // A flight's reward type as its number; `landed` is what the HUD runs when the icon arrives.
    struct RewardFlight {
        std::int32_t type = 0;
        Engine::Vector3 from;
        Runtime::Delegate<void()> landed;
    };
    Engine::UI::EventSystem* eventSystem = nullptr;
    std::vector<Engine::Vector2> mapSizes;
    std::vector<StoryDialogRequest> storyDialogs;
    // Set to false to play a level without anything to aim at.
    bool hasBombTargets = true;
    std::vector<RewardFlight> rewardFlights;
    std::vector<::Game::ILevelObjectInfo*> levelObjects;
    // The alerts shown, in the order they were added.
    std::vector<::Game::Level::AlertInfo*> alerts;
    Engine::Transform* screenEffectTransform = nullptr;
    // The goal records of the tournament HUD, as the modes built them.
    std::vector<std::shared_ptr<::Metagame::BaseRefreshInfo>> tournamentControllers;

    // The HUD's controls as the player works them: the move stick and the action button.
    void Stick(float x, float y) {
        // Needs Init first, since `actions` holds no bindings until then. Only the move vector is
        // filled in, and it is passed on unclamped: Stick(0.5f, 0) delivers {0.5, 0}, and Stick(0,
        // 0) delivers a centred stick.
        Engine::UI::AxisEventData data;
        data.moveVector = {x, y};
        actions.move(data);
    }
    // Sends true only; no false follows it, so a test that needs one has to call
    // `actions.playerAction` itself.
    void Press() { actions.playerAction(true); }

    int inits = 0;
    int profilesShown = 0;
    ::Game::Player::PlayerInputActions actions;
    std::vector<UI::Elements::CooldownHealRefresher> healButton;
    std::vector<UI::TypeUpButton> actionButton;
    // One list shared by several kinds of request, which keeps their relative order: controls off
    // and then HUD off reads "controls off", "hud off". Bars, buttons, icons, alerts, reward
    // flights and resurrect offers are not in it, so their order against these lines is not
    // recorded.
    std::vector<std::string> calls;
    BattleInfoViewDouble battleInfo;
    // Not owned; the test that sets it must keep the trigger alive while the battle uses it.
    Engine::UI::EventTrigger* moveTrigger = nullptr;
};

} // namespace Halvo::Testing
