#pragma once

#include "core/asyncs/Promise.h"
#include "core/patterns/ServicesInstaller.h"
#include "data/global/MissionProgressModel.h"
#include "data/global/PlayerStatistics.h"
#include "data/global/StartSceneConfig.h"
#include "data/models/HeroType.h"
#include "data/models/TutorialStepType.h"
#include "data/tables/GameBuffType.h"
#include "data/tables/MissionType.h"
#include "data/views/DialogResult.h"
#include "game/GameModeCreater.h"
#include "game/GameRewardEffect.h"
#include "game/MissionFinishFlow.h"
#include "game/MissionMapFrame.h"
#include "game/MissionPlayerHelper.h"
#include "game/MissionRewardFlights.h"
#include "game/buffs/BuffEffectsSettings.h"
#include "game/buffs/IAbilityFactory.h"
#include "game/buffs/IBuffHelper.h"
#include "game/level/ISuperAttackAltarHost.h"
#include "game/modes/IModeGameController.h"
#include "game/player/IGameController.h"
#include "game/player/PlayerInventoryAdapter.h"
#include "game/player/PlayerSpawnPoint.h"
#include "game/presentation/IMapGameController.h"
#include "game/projectiles/ProjectilePools.h"
#include "game/shared/GameModifiers.h"
#include "game/shared/IEnvironmentSoundManager.h"
#include "game/shared/ILevelObjectInfo.h"
#include "game/shared/IMissionExitController.h"
#include "game/shared/IObjectCollecter.h"
#include "game/shared/MissionFailInfo.h"
#include "game/shared/MissionFinishedInfo.h"
#include "game/shared/RefreshChestNewsIndicatorEvent.h"
#include "game/shared/RefreshEvent.h"
#include "game/shared/RefreshSuperAttackInfoEvent.h"
#include "game/shared/RewardType.h"
#include "game/tutorial/ISceneLoadingStateRespondent.h"
#include "game/tutorial/ITutorialGameController.h"
#include "game/units/enemies/BaseEnemySetting.h"
#include "game/units/enemies/IBossGameController.h"
#include "game/utilites/ISpringHolder.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Task.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Data {
class GlobalData;
class LoadingWindow;
} // namespace Data

namespace Engine::Terrain {
class TerrainPath;
}

namespace Game::Level {
class ILevelContext;
class ILevelFinish;
class LevelModel;
} // namespace Game::Level

namespace Metagame {
class GameProgressModel;
struct GameTournamentModel;
struct RaidsModel;
struct GameEventsModel;
} // namespace Metagame

namespace Metagame::Inventory {
class Inventory;
}

namespace Metagame::MetagameTablesData {
class LevelData;
}

namespace Metagame::Quests {
class IQuestStatistics;
}

namespace Metagame::GameTournament {
class ITournamentStatistics;
}

namespace Metagame::Chests {
class IChestUtils;
}

namespace Game::Statistics {
class IEmeraldOfferStatistics;
}

namespace Game {

// The root of a level scene: owns the mission from the scene's creation until it is left. Takes the hand-over
// record and the saved models from the global data root, builds the mission's mode, spawns nothing itself (the
// level's PlayerSpawnPoint does, with the settings chosen here) and serves the level while the battle runs:
// projectile pools, reward flights to the HUD, altars and helper charges, the player helper, the minimap frame and
// the music. The HUD is reached only through its facade.
class GameController : public Halvo::Game::Patterns::ServicesInstaller,
                       public Player::IGameController,
                       public Utilites::IPlayerSource,
                       public Buffs::IBuffHelper,
                       public IObjectCollecter,
                       public Level::ISuperAttackAltarHost,
                       public Units::Enemies::EntBoss::IBossGameController,
                       public GameModes::IModeGameController,
                       public UI::Elements::IMapGameController,
                       public Tutorial::ISceneLoadingStateRespondent,
                       public Tutorial::ITutorialGameController,
                       public IMissionExitController {
public:
    using NavigationMapType = Game::NavigationMapType;
    using AddMiniMapObjectAction = GameModes::IModeGameController::AddMiniMapObjectAction;
    using RegistorEnemyAction = Buffs::IBuffHelper::RegistorEnemyAction;
    using MissAttackAction = Player::IGUIController::MissMessageAction;
    using MissionFinishedInfo = Game::MissionFinishedInfo;
    using DialogResult = UI::Metagame::Windows::MainWindow::DialogResult;

    // Scene-set.
    Engine::ObjectRef<Data::StartSceneConfig> _startSceneConfig;
    Engine::ObjectRef<Player::IGUIController> _guiController;
    // The hero's template, which the spawn point copies; pick-up phrases play at the spawned hero.
    Engine::ObjectRef<Engine::Template> _player;
    Engine::ObjectRef<Engine::Transform> _trowablePlace;
    Game::RefreshEvent _refreshRewardEvent;
    Engine::ObjectRef<Engine::Template> _cameraMap;
    Engine::ObjectRef<Effects::GameRewardEffect> _rewardEffectProto;
    Engine::ObjectRef<Effects::GameRewardEffect> _chestRewardEffectProto;
    Engine::ObjectRef<Effects::GameRewardEffect> _tournamentTokenEffectProto;
    Engine::ObjectRef<Sound::IEnvironmentSoundManager> _envSoundManager;
    // Given to every spawned enemy by the mode.
    Engine::ObjectRef<Units::Enemies::BaseEnemySetting> _baseEnemySetting;
    // Served to the player helper's ability.
    Engine::ObjectRef<Buffs::BuffEffectsSettings> _buffEffectsSettings;
    // The hero's info for the HUD, whose refresh calls the scene connects.
    Game::RefreshSuperAttackInfoEvent _refreshSuperAttackInfoEvent;
    Game::RefreshSuperAttackInfoEvent _refreshPlayerHelperInfoEvent;
    Game::RefreshChestNewsIndicatorEvent _refreshChestInfoEvent;

    HALVO_FIELDS(GameController, HALVO_FIELD(_startSceneConfig, "_startSceneConfig"),
                 HALVO_FIELD(_guiController, "_guiController"), HALVO_FIELD(_player, "_player"),
                 HALVO_FIELD(_trowablePlace, "_trowablePlace"), HALVO_FIELD(_refreshRewardEvent, "_refreshRewardEvent"),
                 HALVO_FIELD(_cameraMap, "_cameraMap"), HALVO_FIELD(_rewardEffectProto, "_rewardEffectProto"),
                 HALVO_FIELD(_chestRewardEffectProto, "_chestRewardEffectProto"),
                 HALVO_FIELD(_tournamentTokenEffectProto, "_tournamentTokenEffectProto"),
                 HALVO_FIELD(_envSoundManager, "_envSoundManager"), HALVO_FIELD(_baseEnemySetting, "_baseEnemySetting"),
                 HALVO_FIELD(_buffEffectsSettings, "_buffEffectsSettings"),
                 HALVO_FIELD(_refreshSuperAttackInfoEvent, "_refreshSuperAttackInfoEvent"),
                 HALVO_FIELD(_refreshPlayerHelperInfoEvent, "_refreshPlayerHelperInfoEvent"),
                 HALVO_FIELD(_refreshChestInfoEvent, "_refreshChestInfoEvent"))

    GameController();
    ~GameController() override;

    // What is handed in before the scene starts (tests, and the issues that build these parts).
    void SetGameModeCreater(std::unique_ptr<GameModes::GameModeCreater> gameModeCreater);
    // The player helper's abilities (an AbilityFactory unless replaced); none: no helper.
    void SetAbilityFactory(std::unique_ptr<Buffs::IAbilityFactory> abilityFactory);
    // Another quest statistics hub than the global data root's (tests).
    void SetQuestStatistics(Metagame::Quests::IQuestStatistics* questStatistics) { _questStatistics = questStatistics; }
    // Another tournament statistics hub than the global data root's (tests).
    void SetTournamentStatistics(Metagame::GameTournament::ITournamentStatistics* tournamentStatistics) {
        _tournamentStatistics = tournamentStatistics;
    }
    // Other chest helpers than the game's own (ChestUtils::Shared), which draw raid chests and preview won ones.
    void SetChestUtils(Metagame::Chests::IChestUtils* chestUtils) { _chestUtils = chestUtils; }
    // The emerald offer after its story mission; none: no offer.
    void SetEmeraldOfferStatistics(Statistics::IEmeraldOfferStatistics* emeraldOfferStatistics) {
        _emeraldOfferStatistics = emeraldOfferStatistics;
    }

    // Plain reads.
    Player::IGUIController* GetGUIController() { return _guiController.Get(); }
    Engine::Render::Camera* GetCamera() { return _camera.Get(); }
    Metagame::MetagameTablesData::MetagameData* GetMetagameData() { return _metagameData; }
    const Metagame::MetagameTablesData::MetagameData* GetMetagameData() const override { return _metagameData; }
    // The HUD facade as enemies see it; none without a HUD.
    UI::IEnemyHUD* GetEnemyHUD() override { return dynamic_cast<UI::IEnemyHUD*>(_guiController.Get()); }
    UI::IBossHUD* GetBossHUD() override { return dynamic_cast<UI::IBossHUD*>(_guiController.Get()); }
    Metagame::Inventory::Inventory* GetInventory() override { return _inventory; }
    Game::MissionProgressModel* GetMissionProgressModel() { return _missionProgressModel; }
    Game::MissionProgressModel* GetGameSettings() { return _missionProgressModel; }
    const Engine::Template* GetSpawnPlayer() const { return _player.Get(); }
    Player::PlayerSettingsModel* GetPlayerSettingsModel() { return _playerSettings; }
    Engine::Transform* GetCenterLevel() override { return _mapFrame.centerLevel(); }
    Level::LevelModel* GetLevelModel() override { return _levelModel; }
    AddMiniMapObjectAction GetAddMiniMapObjectAction() const override;
    Game::RefreshEvent& GetRefreshRewardEvent() override { return _refreshRewardEvent; }
    RegistorEnemyAction GetRegistorEnemyAction() const override { return _registorEnemyAction; }
    Units::Enemies::BaseEnemySetting* GetBaseEnemySetting() override { return _baseEnemySetting.Get(); }
    Statistics::PlayerStatistics& GetPlayerStatistics() override { return _playerStatistics; }
    GameModifiers& gameModifiers() { return _gameModifiers; }
    // None when the mission type has no mode.
    GameModes::IGameModeController* gameModeController() { return _gameModeController.get(); }

    // IBuffHelper.
    Buffs::BuffEffectsSettings* GetBuffEffectSettings() override { return _buffEffectsSettings.Get(); }
    Metagame::HeroType GetHeroType() override;
    Engine::Transform* GetScreenEffectTransform() override;
    void RegisterEnemyAction(RegistorEnemyAction registorEnemyAction) override {
        _registorEnemyAction = std::move(registorEnemyAction);
    }

    // Flags and queries.
    bool IsAdvertisingEneble() const { return _advertisingEnable; }
    bool NeedShowInterstitialAds() const { return _needShowInterstitialAds; }
    bool IsPlayerSpawned() const override { return _playerSpawned; }
    bool IsTournamentMode() const override;
    bool IsNeedShowLevelPath() const override;
    bool IsUseAdditionalAltars() const override;
    bool HasGameBuff(Metagame::MetagameTablesData::GameBuffType gameBuffType) const override;
    // Whatever the state: once the pre-battle story step is over.
    bool IsGameLoadingStateFinish(Metagame::StartStepState state) const override;
    bool IsTutorialStepFinished(Metagame::TutorialStepType tutorialStep) const override;
    float multiplierGoldAdsReward() const { return _multiplierGoldAdsReward; }
    const std::string& dialogID() const { return _dialogID; }

    // The hero.
    Player::Player* GetCurrentPlayer() const override { return _currentPlayer.Get(); }
    void KillPlayer();
    void PreKillPlayer();
    bool GetAutoAttack() const override;
    void SetAutoAttack(bool autoAttack) override;
    // None before the hero spawns; else the hero's record whose opening hides the battle HUD.
    std::optional<GameModes::MissionFailInfo> GetMissionFailInfo() override;

    // Projectile pools by template name.
    Projectiles::Projectile* SpawnProjectile(Projectiles::Projectile& projectileProto) override;
    void DesroyProjectile(Projectiles::Projectile* projectile) override;

    // Listeners.
    void RegisterAddMiniMapObjectAction(const AddMiniMapObjectAction& action) override {
        _addMiniMapObjectAction += action;
    }
    void UnregisterAddMiniMapObjectAction(const AddMiniMapObjectAction& action) override {
        _addMiniMapObjectAction -= action;
    }
    void RegisterMissAttackAction(const MissAttackAction& action) { _missAttackAction += action; }
    void UnregisterMissAttackAction(const MissAttackAction& action) { _missAttackAction -= action; }
    MissAttackAction GetMissAttackAction() override;
    void MissEnemyAction(Engine::Vector3 start, Engine::Vector3 direction, const std::string& text,
                         Units::ReasonChangeHP reason);

    // The HUD.
    void AddObjectToGameController(ILevelObjectInfo* obj) override;
    bool EnableBombAmmingAction(bool enable, BombUseAction useAction) override;

    // Rewards, tokens, altars and helper charges.
    void TakeReward(Level::RewardType type, std::int32_t amount, Engine::Vector3 position) override;
    void InitTournamentToken(Level::RewardType type, Engine::Vector3 position,
                             Runtime::Delegate<void()> action) override;
    void StartModeRoutine(Engine::Routine routine) override { StartCoroutine(std::move(routine)); }
    void RegistrationAltar(Runtime::Delegate<void()> init) override;
    void UseSuperAttackAltar(Engine::Vector3 position, Runtime::Delegate<void()> effectAction) override;
    void IncrementPlayerHelperCharge(Engine::Vector3 position) override;
    std::int32_t totalCountSuperAttackAltar() const { return _totalCountSuperAttackAltar; }

    // Music.
    void PlayBossMusic(const std::string& musicId) override;
    void StopBossMusic() override;

    Metagame::MetagameTablesData::InventoryItems::InventoryItem* GetPlayerHelperItem() override;

    // Play start: the story dialog, the music and ambience, the collector off. The loading window calls it once it
    // has activated the level, or the start step does when there is no loading window.
    void StartPlay();
    bool playStarted() const { return _playStarted; }
    // The win step; the level finish and the goal modes start it. Settles the rewards into the shared models and
    // opens the win window.
    void PreMissionFinish() override;
    // The chest badge of the win window: (a chest is ready to open, a chest could be started or opened).
    void RefreshChests();
    // Hands the won mission's record to the quest and tournament statistics.
    void FillPlayerStatistics();

    // The exits, bound to the result windows' buttons.
    void MissionFinishToMapScreen();
    void MissionFinishToTown();
    void MissionFinishTournamentToMap();
    void MissionFinishToStore();
    void MissionFail();
    void MissionExit() override;
    // Back to the screen of the mission's kind.
    void MissionFinish();
    // The localised "leave the mission?" question; completes with the answer, or with the dialog's failure.
    Halvo::Core::Asyncs::Promise<DialogResult> ShowMissionExitDialog() override;

    // IGameController.
    const Metagame::MetagameTablesData::MetagameData* metagameData() const override { return _metagameData; }
    Player::IGUIController* guiController() override { return _guiController.Get(); }
    Player::IPlayerInventory* inventory() override { return _playerInventory.get(); }
    const Engine::Template* playerTemplate() const override { return _player.Get(); }
    Player::PlayerSettingsModel* playerSettings() override { return _playerSettings; }
    Engine::Render::Camera* camera() override { return _camera.Get(); }
    void ChangeAdaptiveModifier(bool win, std::int32_t usedHealCount) override;
    void SendMissionCompleteToAnalytics(Data::MissionCompleteType missionCompleteType) override;
    void ChangeScene(NavigationMapType navigationMapType) override;
    bool advertisingEnable() const override { return _advertisingEnable; }
    bool needShowInterstitialAds() const override { return _needShowInterstitialAds; }
    bool CheckShowSubscriptionRecomendation(Statistics::RecomendationType recomendationType) override;
    Metagame::HeroType missionHeroType() const override;

    // IPlayerSource.
    Utilites::ISpringHolder* currentPlayer() override;

protected:
    void Install(Halvo::Game::Patterns::IServiceBinder& container) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

private:
    void TakeGlobalData();
    // The hub handed in, else the root's current one (a cloud adoption builds it anew); null without either.
    static Metagame::Quests::IQuestStatistics* QuestStatisticsOf(Metagame::Quests::IQuestStatistics* handed,
                                                                 Data::GlobalData* root);
    static Metagame::GameTournament::ITournamentStatistics*
    TournamentStatisticsOf(Metagame::GameTournament::ITournamentStatistics* handed, Data::GlobalData* root);
    void CreateMode();
    void ChooseStoryDialog();
    void OnPlayerSpawned(Player::Player& player);
    bool ComputeNeedShowInterstitialAds() const;
    Statistics::IEmeraldOfferStatistics* emeraldOfferStatistics() const;
    Engine::Routine PlayStart();
    MissionRewardFlights::Context RewardContext();
    // The tables' row of the mission's level; none without it.
    const Metagame::MetagameTablesData::LevelData* MissionLevelRow() const;
    void ChangeSuperAttackCount();

    // Found when created.
    Engine::ObjectRef<Player::PlayerSpawnPoint> _playerSpawnPoint;
    Engine::ObjectRef<Level::ILevelContext> _levelContext;
    Level::LevelModel* _levelModel = nullptr;
    std::vector<Engine::ObjectRef<Engine::Terrain::TerrainPath>> _paths;
    Engine::ObjectRef<Engine::Render::Camera> _camera;
    Engine::ObjectRef<Level::ILevelFinish> _levelFinish;
    Engine::ObjectRef<Data::LoadingWindow> _loadingWindow;
    std::optional<Engine::Task<Engine::Scene>> _startSceneLoad;
    MissionMapFrame _mapFrame;

    // Taken from the global data root at start.
    Engine::ObjectRef<Data::GlobalData> _globalData;
    Game::MissionProgressModel* _missionProgressModel = nullptr;
    Metagame::GameProgressModel* _gameProgressModel = nullptr;
    Metagame::GameTournamentModel* _gameTournamentModel = nullptr;
    Metagame::RaidsModel* _raidsModel = nullptr;
    Metagame::GameEventsModel* _gameEventsModel = nullptr;
    Metagame::Inventory::Inventory* _inventory = nullptr;
    std::unique_ptr<Player::PlayerInventoryAdapter> _playerInventory;
    Metagame::MetagameTablesData::MetagameData* _metagameData = nullptr;
    Player::PlayerSettingsModel* _playerSettings = nullptr;
    Metagame::Quests::IQuestStatistics* _questStatistics = nullptr;
    Metagame::GameTournament::ITournamentStatistics* _tournamentStatistics = nullptr;
    Metagame::Chests::IChestUtils* _chestUtils = nullptr;
    // Set by tests; else the global data root's.
    Statistics::IEmeraldOfferStatistics* _emeraldOfferStatistics = nullptr;

    // The battle.
    Runtime::Event<Engine::Vector3, Engine::Vector3, const std::string&, Units::ReasonChangeHP> _missAttackAction;
    Runtime::Event<UI::Elements::IMinimapObject*> _addMiniMapObjectAction;
    std::unique_ptr<Projectiles::ProjectilePools> _projectilePools;
    MissionRewardFlights _rewardFlights;
    MissionPlayerHelper _playerHelper;
    GameModifiers _gameModifiers;
    std::string _dialogID;
    Statistics::PlayerStatistics _playerStatistics;
    Engine::ObjectRef<Player::Player> _currentPlayer;
    std::int32_t _totalCountSuperAttackAltar = 0;
    Runtime::Event<> _initAction;
    RegistorEnemyAction _registorEnemyAction;
    std::unique_ptr<Buffs::IAbilityFactory> _abilityFactory;
    std::unique_ptr<GameModes::GameModeCreater> _gameModeCreater;
    std::unique_ptr<GameModes::IGameModeController> _gameModeController;

    // Flags.
    float _multiplierGoldAdsReward = 0.0f;
    bool _advertisingEnable = false;
    bool _needShowInterstitialAds = false;
    bool _loadingFinish = false;
    bool _playerSpawned = false;
    bool _playStarted = false;
    bool _focusPaused = false;

    // Declared last: it works on everything above.
    MissionFinishFlow _finishFlow;
    friend class MissionFinishFlow;
};

} // namespace Game
