/*
 * Gives the mission code one entry point to the HUD and passes each call on to the scene object
 * that does the work: the chosen HUD variant, the buttons, the windows or the view pools. Init
 * comes first, since it picks the variant that the input calls go to. What stops the game goes
 * through _pauseLevels, where each window or mode holds under its own name and must leave under
 * the same one. Scene references may be unset, so each use tests them, and callbacks handed out
 * hold an ObjectRef to the controller because they can outlive it.
 */
#include "game/presentation/GUIController.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/runtime/Log.h"
#include "platform/tween/Tweens.h"

#include <utility>
#include <vector>

namespace UI {

using Holder = HudPauseLevels::Holder;

namespace {

// The component a scene reference known by interface stands for; none for an object that is not one.
template <class T> Engine::Component* ComponentOf(T* reference) {
    // A cross-cast from the interface to the component side of the same object, so T must be
    // polymorphic. A null reference gives null.
    return dynamic_cast<Engine::Component*>(reference);
}

template <class T> void SetShown(const Engine::ObjectRef<T>& reference, bool shown) {
    if (Engine::Component* component = ComponentOf(reference.Get()))
        component->sceneObject().SetActive(shown);
}

// Buttons are stored as plain UI buttons; their game-side behaviour is another component on the
// same object, found here by interface.
template <class T> T* ComponentOn(const Engine::ObjectRef<Engine::UI::Button>& button) {
    Engine::UI::Button* carrier = button.Get();
    return carrier ? carrier->GetComponent<T>() : nullptr;
}

} // namespace

// Hands over the templates set in the scene. SetViewTemplates does the same for templates given
// from code, so either order works.
void GUIController::Awake() {
    _pools.SetPrototypes(_enemyBattleInfoView.Get(), _chainAxeInfoView.Get(), _doorInfoView.Get(),
                         _rewardViewProto.Get(), _alertProto.Get());
}

void GUIController::OnDestroy() {
    // Whatever the facade's windows still hold goes back with it, and nothing more.
    _pauseLevels.LeaveAll();
}

// Set-up and input.

void GUIController::Init(const Game::Player::PlayerInputActions& actions) {
    // SetHud assigns _hudVariant, so it has to run before the variant is given its actions; in the
    // other order they would miss the HUD just chosen.
    SetHud();
    if (IHudVariant* variant = _hudVariant.Get())
        variant->Init(actions.move, actions.playerAction, actions.jumpOff, actions.attack, actions.switchAutoAttack,
                      actions.superAttack);
    if (Elements::IBombButton* bomb = bombButton())
        bomb->SetFireAction(actions.bombAttack);
    if (Elements::IHealButton* heal = healButton())
        heal->SetHealAction(actions.heal);
    // The action button starts from the ButtonUp state, whatever an earlier use of the HUD left it
    // in.
    RefreshActionButton(TypeUpButton::ButtonUp);
}

// Shows one HUD, hides the other and points _hudVariant at the shown one. Only the second HUD has
// its layout fitted to the screen's shape; the first returns before that step.
void GUIController::SetHud() {
    if (_hudType == HudType::HUD_FIRST) {
        SetShown(_hudFirst, true);
        SetShown(_hudSecond, false);
        _hudVariant = _hudFirst;
        return;
    }
    SetShown(_hudFirst, false);
    SetShown(_hudSecond, true);
    _hudVariant = _hudSecond;
    // Whole-number quotient: a 2340 x 1080 screen gives 2, 1920 x 1080 gives 1.
    const auto quotient = static_cast<float>(Engine::Screen::width() / Engine::Screen::height());
    // With a _commonScreenAspect of 1.5, the quotient 2 takes the wide layout and 1 the common
    // one. A quotient equal to the setting also takes the common one. As the quotient is whole,
    // settings of 1.0 and 1.9 decide alike.
    IHudTransformer* layout = _commonScreenAspect < quotient ? _wideHudTransformer.Get() : _commonHudTransformer.Get();
    if (layout)
        layout->SetHudTransform();
}

Engine::UI::EventTrigger* GUIController::GetMoveTrigger() {
    IHudVariant* variant = _hudVariant.Get();
    return variant ? variant->GetMoveTrigger() : nullptr;
}

Engine::UI::EventTrigger* GUIController::GetActionTrigger() {
    IHudVariant* variant = _hudVariant.Get();
    return variant ? variant->GetActionTrigger() : nullptr;
}

Engine::UI::EventTrigger* GUIController::GetSuperAttackTrigger() {
    IHudVariant* variant = _hudVariant.Get();
    return variant ? variant->GetSuperAttackTrigger() : nullptr;
}

Engine::UI::EventTrigger* GUIController::GetHealTrigger() {
    return ComponentOn<Engine::UI::EventTrigger>(_heal);
}

// The map is known only by its interface, so it has to be turned back into a component before its
// trigger can be looked up.
Engine::UI::EventTrigger* GUIController::GetScaleMapTrigger() {
    Engine::Component* map = ComponentOf(_map.Get());
    return map ? map->GetComponent<Engine::UI::EventTrigger>() : nullptr;
}

// The flag has no effect: the block type alone decides what input is let through, with NONE
// lifting the block and All stopping everything, as the story dialog and bomb aiming use them.
void GUIController::EnableInput(bool /*enable*/, JoystickBlockType blockType) {
    EnableVariantInput(blockType);
}

void GUIController::EnableVariantInput(JoystickBlockType blockType) {
    if (IHudVariant* variant = _hudVariant.Get())
        variant->EnableInput(blockType);
}

void GUIController::EnableTutorialMode(bool tutorial) {
    if (IHudVariant* variant = _hudVariant.Get())
        variant->EnableTutorialMode(tutorial);
}

void GUIController::SetActivePlayerControls(bool enable) {
    if (IHudVariant* variant = _hudVariant.Get())
        variant->SetActivePlayerControls(enable);
}

void GUIController::RefreshActionButton(TypeUpButton typeUpButton) {
    if (IHudVariant* variant = _hudVariant.Get())
        variant->RefreshActionButton(typeUpButton);
}

// Empty when there is no variant, so the caller has to test the delegate before calling it.
Runtime::Delegate<void(bool)> GUIController::GetRefreshSwitchAutoAttack() {
    IHudVariant* variant = _hudVariant.Get();
    return variant ? variant->GetRefreshSwitchAutoAttack() : Runtime::Delegate<void(bool)>{};
}

// Looked up on every call rather than kept, so a button replaced through SetButtons is picked up
// at once.
Elements::IHealButton* GUIController::healButton() const {
    return ComponentOn<Elements::IHealButton>(_heal);
}

Elements::IBombButton* GUIController::bombButton() const {
    return ComponentOn<Elements::IBombButton>(_bombAttack);
}

Runtime::Delegate<void(const Elements::CooldownHealRefresher&)> GUIController::GetRefreshHealButtonAction() {
    // The hero keeps the callback for the mission; it reaches the button only while both live.
    return [self = Engine::ObjectRef<GUIController>(this)](const Elements::CooldownHealRefresher& refresher) {
        if (GUIController* live = self.Get())
            if (Elements::IHealButton* heal = live->healButton())
                heal->RefreshHealButton(refresher);
    };
}

Elements::RefreshBombButtonAction GUIController::GetRefreshBombButtonAction() {
    // Holds the controller, not the button: the button is found again on each refresh, and a
    // refresh after the HUD is gone does nothing.
    return [self = Engine::ObjectRef<GUIController>(this)](Elements::RefreshType type,
                                                           const Elements::BombButtonRecord& refresher) {
        if (GUIController* live = self.Get())
            if (Elements::IBombButton* bomb = live->bombButton())
                bomb->RefreshBombButton(type, refresher);
    };
}

// The background opens only when the heal button exists, so no empty frame is shown for a missing
// one.
void GUIController::SetInfoHealButton(std::shared_ptr<Assets::Sources::Game::Utilites::ISpriteLoader> iconSetter) {
    Elements::IHealButton* heal = healButton();
    if (!heal)
        return;
    heal->SetInfo(std::move(iconSetter));
    if (BaseWindow* background = _healBackground.Get())
        background->Open();
}

void GUIController::SetBombInfoButton(std::shared_ptr<Assets::Sources::Game::Utilites::ISpriteLoader> iconSetter) {
    Elements::IBombButton* bomb = bombButton();
    if (!bomb)
        return;
    // An empty loader keeps the icon the button already has; the background opens either way.
    if (iconSetter)
        bomb->SetIcon(std::move(iconSetter));
    if (BaseWindow* background = _bombBackground.Get())
        background->Open();
}

void GUIController::RegisterSpecialPlayerProfileAction(
    Game::Player::ISpecialPlayerProfileActionRegisterator* registerator) {
    if (!registerator)
        return;
    // What comes back is itself a function that takes the callback. It may be empty, in which case
    // there is nothing to register with.
    auto registration = registerator->GetSpecialPlayerProfileActionRegistrator();
    if (!registration)
        return;
    // The profile may be announced long after this call, so the callback tests that the controller
    // still lives before passing it on.
    registration([self = Engine::ObjectRef<GUIController>(this)](Game::Player::ISpecialPlayerProfileInfo* info) {
        if (GUIController* live = self.Get())
            live->SetPlayerProfileInfo(info);
    });
}

void GUIController::SetPlayerProfileInfo(Game::Player::ISpecialPlayerProfileInfo* info) {
    if (PlayerProfiles::ISpecialPlayerProfileView* view = _specialPlayerProfileView.Get())
        view->SetPlayerProfileInfo(info);
}

Game::Player::IPlayerBattleInfoView* GUIController::GetPlayerBattleInfoView() {
    return _playerBattleInfoView.Get();
}

// Offers the resurrection with the game stopped. The two ways out differ: accepting gives the
// pause up, declining only hides the HUD and leaves the ResurrectWindow hold in place. Without a
// window nothing is paused and none of the actions is called.
void GUIController::ShowResurrectWindow(std::int32_t price, std::int32_t money,
                                        Assets::Sources::Game::Utilites::MissionFailViewInfo items,
                                        Runtime::Delegate<void()> resurrect,
                                        Runtime::Delegate<void(Game::NavigationMapType)> changeScene) {
    Elements::IResurrectWindow* window = _resurrectPlayerWindow.Get();
    if (!window) {
        Runtime::Log::Error("GUIController: no resurrect window to offer the resurrection in");
        return;
    }
    _pauseLevels.Enter(Holder::ResurrectWindow);
    const Engine::ObjectRef<GUIController> self(this);
    // An empty resurrect action means the mission offers no paid resurrection: it stays empty.
    Runtime::Delegate<void()> resurrectAction;
    // The test keeps an empty action empty; wrapping it regardless would give the window a
    // callable that looks like a real offer.
    if (resurrect)
        resurrectAction = [self, resurrect = std::move(resurrect)] {
            // The hold is dropped before resurrect() runs, so the hero comes back without this
            // window's pause. resurrect() runs even if the controller is already gone.
            if (GUIController* live = self.Get())
                live->_pauseLevels.Leave(Holder::ResurrectWindow);
            resurrect();
        };
    // Declining keeps the pause: the fail window follows with the game still stopped.
    Runtime::Delegate<void()> openFinishWindow = [self] {
        if (GUIController* live = self.Get())
            live->EnableVisualHUD(false);
    };
    window->Open(price, money, std::move(items), std::move(resurrectAction), std::move(openFinishWindow),
                 std::move(changeScene));
}

// Mission flow.

void GUIController::SetMapParams(Engine::Vector2 size) {
    if (Elements::IMapView* miniMap = _miniMap.Get())
        miniMap->SetSize(size);
    if (Elements::IMapView* map = _map.Get())
        map->SetSize(size);
}

void GUIController::EnablePlayerHelper(bool enable) {
    if (IHudVariant* variant = _hudVariant.Get())
        variant->EnablePlayerHelper(enable);
}

void GUIController::InitPlayerHelper(const Game::PlayerHelperViewInfo& info) {
    if (IHudVariant* variant = _hudVariant.Get())
        variant->InitPlayerHelper(info);
}

void GUIController::RefreshSuperAttackInfo(const Game::Player::SuperAttackInfo& info) {
    if (IHudVariant* variant = _hudVariant.Get())
        variant->RefreshSuperAttackInfo(info);
}

void GUIController::RefreshPlayerHelperInfo(const Game::Player::SuperAttackInfo& info) {
    if (IHudVariant* variant = _hudVariant.Get())
        variant->RefreshPlayerHelperInfo(info);
}

// Plays a story with the game paused and all input blocked; the finish callback undoes both. When
// the dialog or the story is missing, the call returns before pausing, and neither
// dialogFinishAction nor madeChoise is called.
void GUIController::InitStoryDialog(Engine::TextAsset* story, SetStorylineAction setStorylineAction,
                                    GetStorylineAction getStorylineAction, Runtime::Delegate<void()> dialogFinishAction,
                                    Runtime::Delegate<void()> madeChoise) {
    Metagame::IStoryDialog* dialog = _storyDialog.Get();
    if (!dialog || !story) {
        Runtime::Log::Error(std::string("GUIController: ") + (dialog ? "no story to play" : "no story dialog") +
                            "; the story is skipped");
        return;
    }
    // Pause and input block are in place before StartDialog, so a dialog that finishes at once
    // still finds them there to undo.
    _pauseLevels.Enter(Holder::StoryDialog);
    EnableVariantInput(JoystickBlockType::All);
    dialog->StartDialog(
        *story,
        [set = std::move(setStorylineAction)](const std::string& name, std::int32_t value) {
            if (set)
                set(name, value);
        },
        [get = std::move(getStorylineAction)](const std::string& name) { return get ? get(name) : 0; },
        [self = Engine::ObjectRef<GUIController>(this), finish = std::move(dialogFinishAction)] {
            // The finish action runs while the story still holds the pause. If it opens the
            // mission finish window, that window takes its own hold before this one is left, so
            // the game does not run for a moment in between.
            if (finish)
                finish();
            if (GUIController* live = self.Get()) {
                live->EnableVariantInput(JoystickBlockType::NONE);
                live->_pauseLevels.Leave(Holder::StoryDialog);
            }
        },
        [choise = std::move(madeChoise)] {
            if (choise)
                choise();
        });
}

// Switches aiming on every enemy that can be hit, and returns whether there was one. The targets
// are collected first, because with none the pause, the input block and the views are all left as
// they were.
bool GUIController::EnableBombAimming(bool enable, BombUseAction useAction) {
    std::vector<IBombHelper*> targets;
    for (IEnemyBattleInfoView* view : _pools.ActiveEnemyViews())
        targets.push_back(view);
    if (IBossEnemyBattleInfoView* boss = _bossEnemyBattleInfoView.Get()) {
        Engine::Component* component = ComponentOf(boss);
        // The boss view is a single scene object rather than a pooled one, so it counts only while
        // it is visible and says its target is valid.
        if (component && component->sceneObject().activeInHierarchy() && boss->IsBombTargetValid())
            targets.push_back(boss);
    }
    if (targets.empty())
        return false;
    if (enable)
        _pauseLevels.Enter(Holder::BombAiming);
    else
        _pauseLevels.Leave(Holder::BombAiming);
    EnableVariantInput(enable ? JoystickBlockType::All : JoystickBlockType::NONE);
    // The action is copied into each target, since whichever marker is tapped has to be able to
    // call it.
    for (IBombHelper* target : targets)
        target->EnableBombAiming(enable, useAction);
    return true;
}

// Flies a reward icon from pos and calls finishEffectAction when it lands. Without a template the
// action is called at once, so a reward that depends on it is still given.
void GUIController::SpawnEffectReward(Game::Level::RewardType rewardType, Engine::Vector3 pos,
                                      Runtime::Delegate<void()> finishEffectAction) {
    // The second HUD has its own variant of this reward; callers pass the common type and need not
    // know which HUD is on.
    if (rewardType == Game::Level::RewardType::UseSupperAttackAltar && _hudType == HudType::HUD_SECOND)
        rewardType = Game::Level::RewardType::UseSupperAttackAltar_NewHud;
    Elements::IRewardView* view = _pools.TakeRewardView();
    if (!view) {
        Runtime::Log::Error("GUIController: no reward icon template; the reward lands at once");
        if (finishEffectAction)
            finishEffectAction();
        return;
    }
    // The raw view pointer is used only after the controller is found alive, as its pools hand the
    // icon out and take it back. The finish action is called in either case.
    view->Play(rewardType, pos,
               [self = Engine::ObjectRef<GUIController>(this), view, finish = std::move(finishEffectAction)] {
                   // Freed before the finish action runs, so a flight it starts may take the same icon.
                   if (GUIController* live = self.Get())
                       live->_pools.ReleaseRewardView(view);
                   if (finish)
                       finish();
               });
}

void GUIController::OpenMissionFinishWindow(std::shared_ptr<Game::MissionFinishedInfo> info) {
    Elements::IMissionWinWindow* window = _finishMissionWindow.Get();
    if (!window) {
        Runtime::Log::Error("GUIController: no mission win window to open");
        return;
    }
    // Paused before the HUD fades and the window opens, so the game is already stopped while both
    // happen.
    _pauseLevels.Enter(Holder::MissionFinishWindow);
    EnableVisualHUD(false);
    window->Open(std::move(info));
}

// The hold is left even when the window is missing, so a lost window cannot keep the game stopped.
// The HUD stays hidden until EnableVisualHUD(true) is called.
void GUIController::CloseMissionFinishWindow() {
    if (Elements::IMissionWinWindow* window = _finishMissionWindow.Get())
        window->Close();
    _pauseLevels.Leave(Holder::MissionFinishWindow);
}

void GUIController::EnableVisualHUD(bool enable) {
    Engine::UI::CanvasGroup* hud = _hud.Get();
    if (!hud)
        return;
    // A fade still running is stopped first; otherwise a quick hide and show would leave two
    // tweens writing the same alpha.
    _hudFade.Kill();
    // OpenMissionFinishWindow starts this fade right after pausing, so SetUpdate(true) has to stay
    // for it to progress while game time stands still.
    _hudFade = Engine::Tween::Fade(*hud, enable ? 1.0f : 0.0f, _fadeHudTime).SetUpdate(true);
    // Input switches at once, not at the end of the fade, so a HUD that is still fading out no
    // longer takes taps.
    hud->SetInteractable(enable);
    hud->SetBlocksRaycasts(enable);
}

Metagame::LocalizedString GUIController::GetSettingStringParametr(Metagame::MetagameTextSettingType type) const {
    const Metagame::GameTextSettings* settings = _textSettings.Get();
    return settings ? settings->GetLocTextByType(type) : Metagame::LocalizedString{};
}

Halvo::Core::Asyncs::Promise<GUIController::DialogResult>
GUIController::ShowSimpleDialog(Metagame::LocalizedString text) {
    if (SimpleDialog* dialog = _simpleDialog.Get())
        return dialog->ShowDialog(std::move(text), false);
    Runtime::Log::Error("GUIController: no simple dialog for '" + text.term + "'; answered as closed");
    // The promise is completed before it is returned, so a caller waiting for an answer goes on
    // instead of hanging.
    Halvo::Core::Asyncs::Promise<DialogResult> closed;
    closed.SetResult(DialogResult::None);
    return closed;
}

// Without a dialog the call does nothing, and okAction is not run.
void GUIController::OpenSimpleDialog(const std::string& text, std::function<void()> okAction) {
    if (SimpleDialog* dialog = _simpleDialog.Get())
        dialog->Open(Metagame::LocalizedString(text), std::move(okAction));
}

GUIController::MissMessageAction GUIController::GetApplyMessageAction() {
    // An empty action tells the caller there is nowhere to show messages. Once given out, the
    // action looks the manager up again on each message, so it may disappear later without harm.
    if (!_damageFlyManager.Get())
        return {};
    return
        [self = Engine::ObjectRef<GUIController>(this)](Engine::Vector3 start, Engine::Vector3 dir,
                                                        const std::string& text, Game::Units::ReasonChangeHP reason) {
            if (GUIController* live = self.Get())
                if (Effects::IDamageFlyManager* numbers = live->_damageFlyManager.Get())
                    numbers->ApplyMessage(start, dir, text, reason);
        };
}

void GUIController::CreateTournamentController(std::shared_ptr<::Metagame::BaseRefreshInfo> info) {
    if (auto* controller = _tournamentController.Get())
        controller->CreateModeController(std::move(info));
}

// Level objects, enemies and the tutorial.

void GUIController::AddEnemyProfileShowing(Game::Units::Enemies::IEnemyProfileInfo* enemyProfileInfo) {
    _pools.AddEnemyProfileShowing(enemyProfileInfo);
}

void GUIController::RemoveEnemyProfileShowing(Game::Units::Enemies::IEnemyProfileInfo* enemyProfileInfo) {
    _pools.RemoveEnemyProfileShowing(enemyProfileInfo);
}

// Null is passed on as it is, which leaves unbinding to the boss view.
void GUIController::SetBossEnemyProfile(Game::Units::Enemies::EntBoss::IBossEnemyProfileInfo* info) {
    if (IBossEnemyBattleInfoView* view = _bossEnemyBattleInfoView.Get())
        view->SetHealthController(info);
}

// The reported type picks the view and the cast confirms it. The cast comes before the pool is
// asked, so an object that lacks the expected interface does not use up a view.
void GUIController::AddObjectToGameController(Game::ILevelObjectInfo* info) {
    if (!info)
        return;
    switch (info->GetLevelObjectType()) {
    case Game::LevelObjectType::Door:
        if (auto* door = dynamic_cast<Game::Traps::IDoorInfo*>(info))
            if (IDoorInfoView* view = _pools.TakeDoorView())
                view->SetController(door);
        return;
    case Game::LevelObjectType::ChainAxe:
        if (auto* trap = dynamic_cast<Game::Traps::IRechargeableInfo*>(info))
            if (IRechargeableInfoView* view = _pools.TakeChainAxeView())
                view->SetController(trap);
        return;
    }
}

void GUIController::AddAlertShowing(Game::Level::AlertInfo* alertInfo) {
    _pools.AddAlertShowing(alertInfo);
}

void GUIController::RemoveAlertShowing(Game::Level::AlertInfo* alertInfo) {
    _pools.RemoveAlertShowing(alertInfo);
}

IEnemyBattleInfoView*
GUIController::GetEnemyBattleInfoViewByTutorialTargetType(Game::Units::Enemies::TutorialTargetType type) const {
    return _pools.FindEnemyView(type);
}

void GUIController::SetChestIcon(std::shared_ptr<const Engine::Render::Sprite> icon, std::int32_t count) {
    if (Game::Player::IPlayerBattleInfoView* view = _playerBattleInfoView.Get())
        view->SetChest(std::move(icon), count);
}

// Pause has a holder of its own, so switching it off does not release what a window, the story or
// bomb aiming still holds.
void GUIController::EnablePause(bool enable) {
    if (enable)
        _pauseLevels.Enter(Holder::Pause);
    else
        _pauseLevels.Leave(Holder::Pause);
}

// Sums the holds by name: the resurrect window and Pause with one each give 2. A new holder has to
// be added to this list by hand or it is not counted.
std::int32_t GUIController::heldPauseLevels() const {
    std::int32_t held = 0;
    for (auto holder :
         {Holder::ResurrectWindow, Holder::MissionFinishWindow, Holder::StoryDialog, Holder::BombAiming, Holder::Pause})
        held += _pauseLevels.Held(holder);
    return held;
}

// Scene values.

void GUIController::SetHudVariants(IHudVariant* hudFirst, IHudVariant* hudSecond, IHudTransformer* commonHudTransformer,
                                   IHudTransformer* wideHudTransformer, float commonScreenAspect, HudType hudType) {
    // Only stores the values. The HUD in use changes when SetHud next runs, which Init does, so
    // these have to be set before it.
    _hudFirst = hudFirst;
    _hudSecond = hudSecond;
    _commonHudTransformer = commonHudTransformer;
    _wideHudTransformer = wideHudTransformer;
    _commonScreenAspect = commonScreenAspect;
    _hudType = hudType;
}

void GUIController::SetHudGroup(Engine::UI::CanvasGroup* hud, float fadeHudTime) {
    _hud = hud;
    _fadeHudTime = fadeHudTime;
}

void GUIController::SetInfoViews(Game::Player::IPlayerBattleInfoView* playerBattleInfoView,
                                 PlayerProfiles::ISpecialPlayerProfileView* specialPlayerProfileView,
                                 IBossEnemyBattleInfoView* bossEnemyBattleInfoView) {
    _playerBattleInfoView = playerBattleInfoView;
    _specialPlayerProfileView = specialPlayerProfileView;
    _bossEnemyBattleInfoView = bossEnemyBattleInfoView;
}

void GUIController::SetViewTemplates(IEnemyBattleInfoView* enemyBattleInfoView, IRechargeableInfoView* chainAxeInfoView,
                                     IDoorInfoView* doorInfoView, Elements::IRewardView* rewardViewProto,
                                     Elements::IAlertView* alertProto) {
    _enemyBattleInfoView = enemyBattleInfoView;
    _chainAxeInfoView = chainAxeInfoView;
    _doorInfoView = doorInfoView;
    _rewardViewProto = rewardViewProto;
    _alertProto = alertProto;
    // Awake may have run already with the scene's templates, so the pools are told again here.
    _pools.SetPrototypes(enemyBattleInfoView, chainAxeInfoView, doorInfoView, rewardViewProto, alertProto);
}

// Init is where the buttons get their fire and heal actions, so buttons set after it stay without
// them until it runs again.
void GUIController::SetButtons(Engine::UI::Button* bombAttack, BaseWindow* bombBackground, Engine::UI::Button* heal,
                               BaseWindow* healBackground) {
    _bombAttack = bombAttack;
    _bombBackground = bombBackground;
    _heal = heal;
    _healBackground = healBackground;
}

void GUIController::SetWindows(Elements::IResurrectWindow* resurrectPlayerWindow,
                               Elements::IMissionWinWindow* finishMissionWindow, Metagame::IStoryDialog* storyDialog,
                               SimpleDialog* simpleDialog) {
    _resurrectPlayerWindow = resurrectPlayerWindow;
    _finishMissionWindow = finishMissionWindow;
    _storyDialog = storyDialog;
    _simpleDialog = simpleDialog;
}

void GUIController::SetMaps(Elements::IMapView* map, Elements::IMapView* miniMap) {
    _map = map;
    _miniMap = miniMap;
}

void GUIController::SetOthers(Effects::IDamageFlyManager* damageFlyManager, Metagame::GameTextSettings* textSettings,
                              Engine::Transform* screenEffectTransform,
                              GameElements::GameTournament::IGUITournamentController* tournamentController,
                              Metagame::IChestInfoPopup* chestInfoPopup) {
    _damageFlyManager = damageFlyManager;
    _textSettings = textSettings;
    _screenEffectTransform = screenEffectTransform;
    _tournamentController = tournamentController;
    _chestInfoPopup = chestInfoPopup;
}

} // namespace UI
