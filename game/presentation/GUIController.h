#pragma once

#include "game/presentation/HudPauseLevels.h"
#include "game/presentation/HudType.h"
#include "game/presentation/HudWidgetPools.h"
#include "game/presentation/IBombButton.h"
#include "game/presentation/IBossEnemyBattleInfoView.h"
#include "game/presentation/IGUITournamentController.h"
#include "game/presentation/IHealButton.h"
#include "game/presentation/IHudTransformer.h"
#include "game/presentation/IHudVariant.h"
#include "game/presentation/IMapView.h"
#include "game/presentation/IMissionFinishHud.h"
#include "game/presentation/IMissionWinWindow.h"
#include "game/presentation/IResurrectWindow.h"
#include "game/presentation/ISpecialPlayerProfileView.h"
#include "game/shared/IBossHUD.h"
#include "game/shared/IDamageFlyManager.h"
#include "game/shared/IDoorInfo.h"
#include "game/shared/IEnemyHUD.h"
#include "game/shared/IGUIController.h"
#include "game/shared/ILevelObjectInfo.h"
#include "game/shared/IRechargeableInfo.h"
#include "game/shared/RewardType.h"
#include "ui/metagame/BaseWindow.h"
#include "ui/metagame/GameTextSettings.h"
#include "ui/metagame/IChestInfoPopup.h"
#include "ui/metagame/IStoryDialog.h"
#include "ui/metagame/LocalizedString.h"
#include "ui/metagame/SimpleDialog.h"

#include "core/asyncs/Promise.h"
#include "data/global/MetagameTextSettingType.h"
#include "data/views/DialogResult.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Record.h"
#include "platform/tween/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"

#include <cstdint>
#include <memory>
#include <string>

namespace UI {

// The one component of a level scene through which the battle reaches its HUD and windows. It picks the HUD
// variant and its layout, binds the hero's controls and consumable buttons, pools the widgets that come and go
// (enemy widgets, door labels, trap bars, reward icons, alerts), and keeps the game paused while one of its windows
// is up: every level of the game pause it takes is given back by what took it, once.
//
// Every reference is set with the scene; a missing one makes what would use it do nothing.
class GUIController : public Engine::Component,
                      public Game::Player::IGUIController,
                      public IEnemyHUD,
                      public IBossHUD,
                      public IMissionFinishHud,
                      public Metagame::IChestInfoProvider {
public:
    using SimpleDialog = Metagame::Windows::MainWindow::SimpleDialog;
    using BaseWindow = Metagame::Windows::MainWindow::BaseWindow;
    using DialogResult = Metagame::Windows::MainWindow::DialogResult;

    // Set-up and input, as the hero binds them.
    void Init(const Game::Player::PlayerInputActions& actions) override;
    Engine::UI::EventTrigger* GetMoveTrigger() override;
    Engine::UI::EventTrigger* GetActionTrigger() override;
    Engine::UI::EventTrigger* GetSuperAttackTrigger() override;
    Engine::UI::EventTrigger* GetHealTrigger() override;
    // The full map's trigger.
    Engine::UI::EventTrigger* GetScaleMapTrigger();
    void SetEventSystem(Engine::UI::EventSystem* eventSystem) override { _eventSystem = eventSystem; }
    Engine::UI::EventSystem* GetEventSystem() override { return _eventSystem; }
    // Only the block type reaches the variant.
    void EnableInput(bool enable, JoystickBlockType blockType) override;
    void EnableTutorialMode(bool tutorial);
    void SetActivePlayerControls(bool enable) override;
    void RefreshActionButton(TypeUpButton typeUpButton) override;
    Runtime::Delegate<void(bool)> GetRefreshSwitchAutoAttack() override;
    Runtime::Delegate<void(const Elements::CooldownHealRefresher&)> GetRefreshHealButtonAction() override;
    Elements::RefreshBombButtonAction GetRefreshBombButtonAction() override;
    void SetInfoHealButton(std::shared_ptr<Assets::Sources::Game::Utilites::ISpriteLoader> iconSetter) override;
    void SetBombInfoButton(std::shared_ptr<Assets::Sources::Game::Utilites::ISpriteLoader> iconSetter) override;
    void
    RegisterSpecialPlayerProfileAction(Game::Player::ISpecialPlayerProfileActionRegisterator* registerator) override;
    void SetPlayerProfileInfo(Game::Player::ISpecialPlayerProfileInfo* info);
    Game::Player::IPlayerBattleInfoView* GetPlayerBattleInfoView() override;
    void ShowResurrectWindow(std::int32_t price, std::int32_t money,
                             Assets::Sources::Game::Utilites::MissionFailViewInfo items,
                             Runtime::Delegate<void()> resurrect,
                             Runtime::Delegate<void(Game::NavigationMapType)> changeScene) override;

    // Mission flow.
    void SetMapParams(Engine::Vector2 size) override;
    void EnablePlayerHelper(bool enable) override;
    void InitPlayerHelper(const Game::PlayerHelperViewInfo& info) override;
    void RefreshSuperAttackInfo(const Game::Player::SuperAttackInfo& info);
    void RefreshPlayerHelperInfo(const Game::Player::SuperAttackInfo& info);
    // Pauses and blocks all input until the dialog ends; then runs dialogFinishAction, unblocks and unpauses.
    void InitStoryDialog(Engine::TextAsset* story, SetStorylineAction setStorylineAction,
                         GetStorylineAction getStorylineAction, Runtime::Delegate<void()> dialogFinishAction,
                         Runtime::Delegate<void()> madeChoise) override;
    // With a target on screen: pauses (or unpauses), blocks (or unblocks) all input and switches every target's
    // aim marker; answers whether there was a target.
    bool EnableBombAimming(bool enable, BombUseAction useAction) override;
    void SpawnEffectReward(Game::Level::RewardType rewardType, Engine::Vector3 pos,
                           Runtime::Delegate<void()> finishEffectAction) override;
    void OpenMissionFinishWindow(std::shared_ptr<Game::MissionFinishedInfo> info) override;
    void CloseMissionFinishWindow() override;
    void EnableVisualHUD(bool enable) override;
    Metagame::LocalizedString GetSettingStringParametr(Metagame::MetagameTextSettingType type) const override;
    // A plain term converts; completes with the dialog's answer, None without a dialog.
    Halvo::Core::Asyncs::Promise<DialogResult> ShowSimpleDialog(Metagame::LocalizedString text) override;
    void OpenSimpleDialog(const std::string& text, std::function<void()> okAction);
    void CreateTournamentController(std::shared_ptr<::Metagame::BaseRefreshInfo> info);
    Engine::Transform* GetScreenEffectTransform() override { return _screenEffectTransform.Get(); }
    Effects::IDamageFlyManager* GetDamageFlyManager() override { return _damageFlyManager.Get(); }
    // The damage-number manager's ApplyMessage; empty without one.
    MissMessageAction GetApplyMessageAction() override;

    // Level objects, enemies and the tutorial.
    void AddEnemyProfileShowing(Game::Units::Enemies::IEnemyProfileInfo* enemyProfileInfo) override;
    void RemoveEnemyProfileShowing(Game::Units::Enemies::IEnemyProfileInfo* enemyProfileInfo) override;
    void SetBossEnemyProfile(Game::Units::Enemies::EntBoss::IBossEnemyProfileInfo* info) override;
    void AddObjectToGameController(Game::ILevelObjectInfo* info) override;
    void AddAlertShowing(Game::Level::AlertInfo* alertInfo) override;
    void RemoveAlertShowing(Game::Level::AlertInfo* alertInfo) override;
    IEnemyBattleInfoView*
    GetEnemyBattleInfoViewByTutorialTargetType(Game::Units::Enemies::TutorialTargetType type) const;
    void SetChestIcon(std::shared_ptr<const Engine::Render::Sprite> icon, std::int32_t count);
    Metagame::IChestInfoPopup* GetChestInfoPopup() override { return _chestInfoPopup.Get(); }
    // One level of the game pause in or out, as the full level map opens and closes.
    void EnablePause(bool enable);

    // Scene values, for scenes built in code. The view templates become the pools' templates.
    void SetHudVariants(IHudVariant* hudFirst, IHudVariant* hudSecond, IHudTransformer* commonHudTransformer,
                        IHudTransformer* wideHudTransformer, float commonScreenAspect, HudType hudType);
    void SetHudGroup(Engine::UI::CanvasGroup* hud, float fadeHudTime);
    void SetInfoViews(Game::Player::IPlayerBattleInfoView* playerBattleInfoView,
                      PlayerProfiles::ISpecialPlayerProfileView* specialPlayerProfileView,
                      IBossEnemyBattleInfoView* bossEnemyBattleInfoView);
    void SetViewTemplates(IEnemyBattleInfoView* enemyBattleInfoView, IRechargeableInfoView* chainAxeInfoView,
                          IDoorInfoView* doorInfoView, Elements::IRewardView* rewardViewProto,
                          Elements::IAlertView* alertProto);
    void SetButtons(Engine::UI::Button* bombAttack, BaseWindow* bombBackground, Engine::UI::Button* heal,
                    BaseWindow* healBackground);
    void SetWindows(Elements::IResurrectWindow* resurrectPlayerWindow, Elements::IMissionWinWindow* finishMissionWindow,
                    Metagame::IStoryDialog* storyDialog, SimpleDialog* simpleDialog);
    void SetMaps(Elements::IMapView* map, Elements::IMapView* miniMap);
    void SetOthers(Effects::IDamageFlyManager* damageFlyManager, Metagame::GameTextSettings* textSettings,
                   Engine::Transform* screenEffectTransform,
                   GameElements::GameTournament::IGUITournamentController* tournamentController,
                   Metagame::IChestInfoPopup* chestInfoPopup);

    // The levels of the game pause this facade holds now.
    std::int32_t heldPauseLevels() const;
    HudType hudType() const { return _hudType; }

    HALVO_FIELDS(GUIController, HALVO_FIELD(_hud, "_hud"), HALVO_FIELD(_fadeHudTime, "_fadeHudTime"),
                 HALVO_FIELD(_playerBattleInfoView, "_playerBattleInfoView"),
                 HALVO_FIELD(_specialPlayerProfileView, "_specialPlayerProfileView"),
                 HALVO_FIELD(_enemyBattleInfoView, "_enemyBattleInfoView"),
                 HALVO_FIELD(_bossEnemyBattleInfoView, "_bossEnemyBattleInfoView"),
                 HALVO_FIELD(_chainAxeInfoView, "_chainAxeInfoView"), HALVO_FIELD(_doorInfoView, "_doorInfoView"),
                 HALVO_FIELD(_damageFlyManager, "_damageFlyManager"), HALVO_FIELD(_map, "_map"),
                 HALVO_FIELD(_miniMap, "_miniMap"), HALVO_FIELD(_bombAttack, "_bombAttack"),
                 HALVO_FIELD(_bombBackground, "_bombBackground"), HALVO_FIELD(_helperButton, "_helperButton"),
                 HALVO_FIELD(_heal, "_heal"), HALVO_FIELD(_healBackground, "_healBackground"),
                 HALVO_FIELD(_resurrectPlayerWindow, "_resurrectPlayerWindow"),
                 HALVO_FIELD(_finishMissionWindow, "_finishMissionWindow"),
                 HALVO_FIELD(_gameSettingsUIController, "_gameSettingsUIController"),
                 HALVO_FIELD(_storyDialog, "_storyDialog"), HALVO_FIELD(_simpleDialog, "_simpleDialog"),
                 HALVO_FIELD(_rewardViewProto, "_rewardViewProto"), HALVO_FIELD(_alertProto, "_alertProto"),
                 HALVO_FIELD(_textSettings, "_textSettings"), HALVO_FIELD(_hudFirst, "_hudFirst"),
                 HALVO_FIELD(_hudSecond, "_hudSecond"), HALVO_FIELD(_screenEffectTransform, "_screenEffectTransform"),
                 HALVO_FIELD(_commonScreenAspect, "_commonScreenAspect"),
                 HALVO_FIELD(_commonHudTransformer, "_commonHudTransformer"),
                 HALVO_FIELD(_wideHudTransformer, "_wideHudTransformer"),
                 HALVO_FIELD(_tournamentController, "_tournamentController"),
                 HALVO_FIELD(_chestInfoPopup, "_chestInfoPopup"), HALVO_FIELD(_hudType, "_hudType"))

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Picks the variant and, for the buttons variant, the layout by the screen's integer aspect quotient.
    void SetHud();
    Elements::IHealButton* healButton() const;
    Elements::IBombButton* bombButton() const;
    void EnableVariantInput(JoystickBlockType blockType);

    // Not an engine object: set by the mission controller, read back by the hero.
    Engine::UI::EventSystem* _eventSystem = nullptr;
    Engine::ObjectRef<Engine::UI::CanvasGroup> _hud;
    float _fadeHudTime = 0.3f;
    Engine::ObjectRef<Game::Player::IPlayerBattleInfoView> _playerBattleInfoView;
    Engine::ObjectRef<PlayerProfiles::ISpecialPlayerProfileView> _specialPlayerProfileView;
    Engine::ObjectRef<IEnemyBattleInfoView> _enemyBattleInfoView;
    Engine::ObjectRef<IBossEnemyBattleInfoView> _bossEnemyBattleInfoView;
    Engine::ObjectRef<IRechargeableInfoView> _chainAxeInfoView;
    Engine::ObjectRef<IDoorInfoView> _doorInfoView;
    Engine::ObjectRef<Effects::IDamageFlyManager> _damageFlyManager;
    Engine::ObjectRef<Elements::IMapView> _map;
    Engine::ObjectRef<Elements::IMapView> _miniMap;
    // Carries the bomb button.
    Engine::ObjectRef<Engine::UI::Button> _bombAttack;
    Engine::ObjectRef<BaseWindow> _bombBackground;
    // Held for the scene; the buttons HUD shows helper charges itself.
    Engine::ObjectRef<Engine::Component> _helperButton;
    // Carries the heal button and its event trigger.
    Engine::ObjectRef<Engine::UI::Button> _heal;
    Engine::ObjectRef<BaseWindow> _healBackground;
    Engine::ObjectRef<Elements::IResurrectWindow> _resurrectPlayerWindow;
    Engine::ObjectRef<Elements::IMissionWinWindow> _finishMissionWindow;
    // Held for the scene: the in-battle settings open themselves.
    Engine::ObjectRef<Engine::Component> _gameSettingsUIController;
    Engine::ObjectRef<Metagame::IStoryDialog> _storyDialog;
    Engine::ObjectRef<SimpleDialog> _simpleDialog;
    Engine::ObjectRef<Elements::IRewardView> _rewardViewProto;
    Engine::ObjectRef<Elements::IAlertView> _alertProto;
    Engine::ObjectRef<Metagame::GameTextSettings> _textSettings;
    Engine::ObjectRef<IHudVariant> _hudFirst;
    Engine::ObjectRef<IHudVariant> _hudSecond;
    // None until Init.
    Engine::ObjectRef<IHudVariant> _hudVariant;
    Engine::ObjectRef<Engine::Transform> _screenEffectTransform;
    float _commonScreenAspect = 0.0f;
    Engine::ObjectRef<IHudTransformer> _commonHudTransformer;
    Engine::ObjectRef<IHudTransformer> _wideHudTransformer;
    Engine::ObjectRef<GameElements::GameTournament::IGUITournamentController> _tournamentController;
    Engine::ObjectRef<Metagame::IChestInfoPopup> _chestInfoPopup;
    HudType _hudType = HudType::HUD_SECOND;

    HudWidgetPools _pools;
    HudPauseLevels _pauseLevels;
    Engine::Tween::Handle _hudFade;
};

} // namespace UI
