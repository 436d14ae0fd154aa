/*
 * Implements the HUD's view, window and level object interfaces with fixed answers, and keeps what
 * it is given for a test to look at. Some doubles write lines of text to a log, some hold the last
 * pointer they received, and some store a callback. Stored callbacks do not run by themselves: a
 * test calls them, directly or through Land and Finish, and so decides when an animation or a
 * dialog ends. Pointers to enemies, doors and alerts are not owned, so those objects have to
 * outlive their use here.
 */
#pragma once

#include "game/presentation/IAlertView.h"
#include "game/presentation/IBombButton.h"
#include "game/presentation/IBossEnemyBattleInfoView.h"
#include "game/presentation/IDoorInfoView.h"
#include "game/presentation/IEnemyBattleInfoView.h"
#include "game/presentation/IHealButton.h"
#include "game/presentation/IHudTransformer.h"
#include "game/presentation/IHudVariant.h"
#include "game/presentation/IMissionWinWindow.h"
#include "game/presentation/IRechargeableInfoView.h"
#include "game/presentation/IResurrectWindow.h"
#include "game/presentation/IRewardView.h"
#include "game/shared/IDamageFlyManager.h"
#include "game/shared/IEnemyProfileInfo.h"
#include "ui/metagame/IStoryDialog.h"

#include "platform/engine/Component.h"
#include "platform/runtime/Enum.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Recording stand-ins for the views and windows the HUD facade reaches. Each is a component, as the real ones
// are, so the facade finds them on scene objects and its pools copy them.
namespace Halvo::Testing::Hud {

// Every call as a line of text, in order.
struct CallLog {
    // Nothing here clears the list, so a repeated call shows up as a repeated line.
    std::vector<std::string> calls;
    void Add(std::string call) { calls.push_back(std::move(call)); }
};

class HudVariantDouble : public Engine::Component, public UI::IHudVariant, public CallLog {
public:
    // The callbacks are dropped, so player input cannot be produced through this double.
    void Init(MoveAction, Runtime::Delegate<void(bool)>, Action, Action, Action, Action) override { Add("init"); }
    // All three triggers are null, so a caller has no event source to attach to.
    Engine::UI::EventTrigger* GetMoveTrigger() override { return nullptr; }
    Engine::UI::EventTrigger* GetActionTrigger() override { return nullptr; }
    Engine::UI::EventTrigger* GetSuperAttackTrigger() override { return nullptr; }
    void RefreshActionButton(UI::TypeUpButton type) override { Add("action " + Runtime::EnumName(type)); }
    void EnableInput(UI::JoystickBlockType type) override { Add("input " + Runtime::EnumName(type)); }
    void EnableTutorialMode(bool tutorial) override { Add(std::string("tutorial ") + (tutorial ? "on" : "off")); }
    void SetActivePlayerControls(bool enable) override { Add(std::string("controls ") + (enable ? "on" : "off")); }
    void RefreshSuperAttackInfo(const Game::Player::SuperAttackInfo& info) override {
        // Of the whole record just the count is logged: a Count of 3 gives "super attack 3".
        Add("super attack " + std::to_string(info.Count));
    }
    void RefreshPlayerHelperInfo(const Game::Player::SuperAttackInfo& info) override {
        Add("helper " + std::to_string(info.Count));
    }
    Runtime::Delegate<void(bool)> GetRefreshSwitchAutoAttack() override {
        // Asking for the delegate logs nothing; calling it does. It captures this component, so it
        // must not be called after the component is gone.
        return [this](bool on) { Add(std::string("auto attack ") + (on ? "on" : "off")); };
    }
    void EnablePlayerHelper(bool enable) override { Add(std::string("helper ") + (enable ? "shown" : "hidden")); }
    void InitPlayerHelper(const Game::PlayerHelperViewInfo&) override { Add("helper init"); }
};

// Damage numbers that keep the messages they are given.
class DamageFlyDouble : public Engine::Component, public UI::Effects::IDamageFlyManager {
public:
    // Changes of health leave no trace here; the messages below do.
    void ApplyChangeHP(Engine::Vector3, Engine::Vector3, const Game::Units::ChangeHPInfo&) override {}
    // Keeps the text and drops both positions and the reason, so messages can be compared by
    // wording and order.
    void ApplyMessage(Engine::Vector3, Engine::Vector3, const std::string& text, Game::Units::ReasonChangeHP) override {
        messages.push_back(text);
    }
    std::vector<std::string> messages;
};

class HudTransformerDouble : public Engine::Component, public UI::IHudTransformer {
public:
    // Counts the calls, which tells a layout applied twice from one applied once.
    void SetHudTransform() override { ++applied; }
    int applied = 0;
};

// The aiming part common to the enemy and boss views. Both pass their EnableBombAiming on to it,
// so they log the same lines.
class BombTarget : public CallLog {
public:
    void EnableAiming(bool enable, UI::IBombHelper::UseBombAction action) {
        aiming = enable;
        // Replaced on every call, including the one that turns aiming off, so the action from an
        // earlier call is not kept.
        useAction = std::move(action);
        Add(std::string("aiming ") + (enable ? "on" : "off"));
    }
    bool aiming = false;
    UI::IBombHelper::UseBombAction useAction;
};

class EnemyViewDouble : public Engine::Component, public UI::IEnemyBattleInfoView, public BombTarget {
public:
    void EnableBombAiming(bool enable, UseBombAction action) override { EnableAiming(enable, std::move(action)); }
    // Not logged, so the use of a bomb has to be observed by other means than this view.
    void OnUseBomb() override {}
    void SetHealthController(Game::Units::Enemies::IEnemyProfileInfo* info) override {
        enemy = info;
        // A null enemy is how a view is released, and it gets a line of its own so that binding
        // and release can be told apart.
        Add(info ? "bound" : "unbound");
    }
    bool HasHealthController(const Game::Units::Enemies::IEnemyProfileInfo* info) const override {
        // Compares addresses. A view with no enemy therefore answers true when asked about null.
        return enemy == info;
    }
    Game::Units::Enemies::IEnemyProfileInfo* GetEnemyProfileInfo() const override { return enemy; }
    Game::Units::Enemies::IEnemyProfileInfo* enemy = nullptr;
};

class BossViewDouble : public Engine::Component, public UI::IBossEnemyBattleInfoView, public BombTarget {
public:
    void EnableBombAiming(bool enable, UseBombAction action) override { EnableAiming(enable, std::move(action)); }
    void OnUseBomb() override {}
    // Stores the boss without a log line, unlike the enemy view, so the log of this double holds
    // just the aiming calls.
    void SetHealthController(Game::Units::Enemies::EntBoss::IBossEnemyProfileInfo* info) override { boss = info; }
    bool IsBombTargetValid() const override { return bombTargetValid; }
    Game::Units::Enemies::EntBoss::IBossEnemyProfileInfo* boss = nullptr;
    // Valid unless a test says otherwise; setting it to false makes the boss refuse to be a bomb
    // target.
    bool bombTargetValid = true;
};

class DoorViewDouble : public Engine::Component, public UI::IDoorInfoView {
public:
    // Keeps just the latest door, and null after a release.
    void SetController(Game::Traps::IDoorInfo* info) override { door = info; }
    Game::Traps::IDoorInfo* door = nullptr;
};

class TrapViewDouble : public Engine::Component, public UI::IRechargeableInfoView {
public:
    void SetController(Game::Traps::IRechargeableInfo* info) override { trap = info; }
    Game::Traps::IRechargeableInfo* trap = nullptr;
};

class RewardViewDouble : public Engine::Component, public UI::Elements::IRewardView {
public:
    void Play(Game::Level::RewardType type, Engine::Vector3, Runtime::Delegate<void()> finish) override {
        played.push_back(type);
        // There is room for one callback. A second Play before Land replaces the first callback,
        // while both reward types stay in the list.
        land = std::move(finish);
    }
    // The icon reaches its counter.
    void Land() {
        // The callback is taken out and the member cleared before it runs. If it starts another
        // reward, the new callback is stored safely in the member; clearing afterwards would wipe
        // it out. A Play has to come first, as there is otherwise nothing to land.
        auto finish = std::move(land);
        land = {};
        finish();
    }
    std::vector<Game::Level::RewardType> played;
    Runtime::Delegate<void()> land;
};

class AlertViewDouble : public Engine::Component, public UI::Elements::IAlertView {
public:
    void SetAlertInfo(Game::Level::AlertInfo* info) override { alert = info; }
    // Matches by address, so two alerts with equal contents still count as different, and an empty
    // view matches null.
    bool HasAlertInfo(const Game::Level::AlertInfo* info) const override { return alert == info; }
    Game::Level::AlertInfo* alert = nullptr;
};

class ResurrectWindowDouble : public Engine::Component, public UI::Elements::IResurrectWindow {
public:
    void Open(std::int32_t price, std::int32_t, Assets::Sources::Game::Utilites::MissionFailViewInfo,
              Runtime::Delegate<void()> resurrectAction, Runtime::Delegate<void()> openFinishWindowAction,
              Runtime::Delegate<void(Game::NavigationMapType)>) override {
        // Keeps the first number and the two callbacks without parameters. The second number, the
        // fail info and the navigation callback are ignored.
        offeredPrice = price;
        resurrect = std::move(resurrectAction);
        openFinishWindow = std::move(openFinishWindowAction);
    }
    // Stays at 0 until the window is opened.
    std::int32_t offeredPrice = 0;
    Runtime::Delegate<void()> resurrect;
    Runtime::Delegate<void()> openFinishWindow;
};

class WinWindowDouble : public Engine::Component, public UI::Elements::IMissionWinWindow, public CallLog {
public:
    // The mission info is not looked at, so null does as well here; the log shows the order of
    // opening and closing.
    void Open(std::shared_ptr<Game::MissionFinishedInfo>) override { Add("open"); }
    void Close() override { Add("close"); }
};

class StoryDialogDouble : public Engine::Component, public UI::Metagame::IStoryDialog {
public:
    void StartDialog(const Engine::TextAsset&, SetStorylineAction, GetStorylineAction, std::function<void()> finish,
                     std::function<void()>) override {
        // Several dialogs may be open together, so their endings queue up in the order they were
        // started. The last callback of the call is dropped.
        finishes.push_back(std::move(finish));
    }
    // The oldest running dialog ends.
    void Finish() {
        // Needs at least one running dialog, because front on an empty vector is undefined. With A
        // and B waiting, A is moved out and removed and then runs, leaving B. Removing it first
        // lets A start another dialog, which appends to this vector and may move its elements.
        auto finish = std::move(finishes.front());
        finishes.erase(finishes.begin());
        finish();
    }
    std::vector<std::function<void()>> finishes;
};

class BombButtonDouble : public Engine::Component, public UI::Elements::IBombButton, public CallLog {
public:
    // Storing the action adds no line to the log; a test calls it to act as the player's press.
    void SetFireAction(Runtime::Delegate<void()> action) override { fire = std::move(action); }
    void SetIcon(std::shared_ptr<Assets::Sources::Game::Utilites::ISpriteLoader>) override { Add("icon"); }
    void RefreshBombButton(UI::Elements::RefreshType type, const UI::Elements::BombButtonRecord&) override {
        // Logs the kind of refresh but not the record, so the bomb count and the cooldown cannot
        // be read from this double.
        Add("refresh " + Runtime::EnumName(type));
    }
    Runtime::Delegate<void()> fire;
};

class HealButtonDouble : public Engine::Component, public UI::Elements::IHealButton, public CallLog {
public:
    void SetHealAction(Runtime::Delegate<void()> action) override { heal = std::move(action); }
    // Writes the same line as the bomb button does for its icon, but each double has a log of its
    // own.
    void SetInfo(std::shared_ptr<Assets::Sources::Game::Utilites::ISpriteLoader>) override { Add("icon"); }
    void RefreshHealButton(const UI::Elements::CooldownHealRefresher& refresher) override {
        // A record with two potions gives "refresh 2"; its cooldown values are not logged.
        Add("refresh " + std::to_string(refresher.PointCount));
    }
    Runtime::Delegate<void()> heal;
};

// An enemy as its widget reads it: only the tutorial mark matters to the facade.
class EnemyProfileDouble : public Game::Units::Enemies::IEnemyProfileInfo {
public:
    // Without an argument the enemy is an ordinary one with no tutorial mark.
    explicit EnemyProfileDouble(
        Game::Units::Enemies::TutorialTargetType type = Game::Units::Enemies::TutorialTargetType::None)
        : _type(type) {}
    Game::Units::Enemies::TutorialTargetType GetTutorialTargetType() const override { return _type; }
    bool ShowAngryBar() override { return false; }
    bool ShowPlayerHelperEffect() const override { return false; }
    bool ShowHealthBar() override { return true; }
    Engine::Transform* GetProfileUpTransform() const override { return nullptr; }
    Engine::Transform* GetProfileMiddleTransform() const override { return nullptr; }
    Engine::Transform* GetProfileDownTransform() const override { return nullptr; }
    // Full health, 1 of 1, and no anger, 0 of 1. Neither total is zero, so a fraction worked out
    // from them stays finite.
    float GetCurrentHealthPoint() const override { return 1.0f; }
    float GetTotalHealthPoint() const override { return 1.0f; }
    float GetCurrentAngerPoint() const override { return 0.0f; }
    float GetTotalAngerPoint() const override { return 1.0f; }
    // Registrations are ignored here and below, so this enemy never reports damage, debuffs or
    // attacks.
    void RegisterReceiveDamageAction(const ReceiveDamageAction&) override {}
    void UnregisterReceiveDamageAction(const ReceiveDamageAction&) override {}
    void RegisterDebuffAction(const DebuffAction&) override {}
    void UnregisterDebuffAction(const DebuffAction&) override {}
    void RegisterAttackStateAction(const AttackStateAction&) override {}
    void UnregisterAttackStateAction(const AttackStateAction&) override {}

private:
    Game::Units::Enemies::TutorialTargetType _type;
};

class DoorDouble : public Game::Traps::IDoorInfo {
public:
    Game::LevelObjectType GetLevelObjectType() override { return Game::LevelObjectType::Door; }
    Engine::Vector3 GetPosition() override { return {}; }
    // Fixed to Hide, so the door does not go through any change of state.
    Game::Traps::DoorInfoState GetState() override { return Game::Traps::DoorInfoState::Hide; }
};

class ChainAxeDouble : public Game::Traps::IRechargeableInfo {
public:
    Game::LevelObjectType GetLevelObjectType() override { return Game::LevelObjectType::ChainAxe; }
    Game::Traps::RechareableActionType GetRechareableActionType() override {
        return Game::Traps::RechareableActionType::Unknown;
    }
    // Returns the same second for any action, whichever one is asked about.
    float GetActionDuration(Game::Traps::RechareableActionType) override { return 1.0f; }
    Engine::Vector3 GetPosition() override { return {}; }
    Engine::Quaternion GetRotation() override { return {}; }
};

// A level object that names a type its interface does not carry.
class MislabelledDouble : public Game::ILevelObjectInfo {
public:
    // Passing Door, for example, gives an object that calls itself a door but is not an IDoorInfo.
    // Code that picks a view by this type must still check the interface, since a dynamic_cast to
    // it yields null and an unchecked cast would be undefined.
    explicit MislabelledDouble(Game::LevelObjectType type)
        : _type(type) {}
    Game::LevelObjectType GetLevelObjectType() override { return _type; }

private:
    Game::LevelObjectType _type;
};

// All answers are constant, so two alerts differ in nothing but their address, which is what the
// alert view double compares.
class AlertDouble : public Game::Level::AlertInfo {
public:
    Engine::Vector3 GetAlertPosition() const override { return {}; }
    std::string GetAlertText() const override { return "Alert"; }
    Engine::Color GetAlertColor() const override { return Engine::Color::white(); }
};

} // namespace Halvo::Testing::Hud
