#include "game/GameController.h"

#include "core/scenes/LocalizationUtils.h"
#include "core/scenes/SceneManagerProxy.h"
#include "core/time/GameDateTime.h"
#include "data/analytics/TarvexAnalytics.h"
#include "data/global/IEmeraldOfferStatistics.h"
#include "data/inventory/IChestUtils.h"
#include "data/inventory/Inventory.h"
#include "data/loading/LoadingWindow.h"
#include "data/models/ChestsModel.h"
#include "data/models/CurrencyType.h"
#include "data/models/GameEventsModel.h"
#include "data/models/GameProgressModel.h"
#include "data/models/RaidsModel.h"
#include "data/root/GlobalData.h"
#include "data/tables/MetagameData.h"
#include "game/IQuestStatistics.h"
#include "game/ITournamentStatistics.h"
#include "game/MissionCompleteAnalytics.h"
#include "game/buffs/AbilityFactory.h"
#include "game/level/ILevelContext.h"
#include "game/level/ILevelFinish.h"
#include "game/presentation/IMissionFinishHud.h"
#include "game/presentation/culling/CameraCulling.h"
#include "game/shared/ITutorialManager.h"
#include "platform/engine/GarbageCollector.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TextAsset.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Log.h"
#include "platform/terrain/TerrainPath.h"
#include "services/analytics/HalvoAnalytics.h"
#include "services/bundles/AssetBundleUtils.h"
#include "ui/framework/GamePause.h"
#include "ui/utils/AdvertisingUtils.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Game {

namespace {

using Metagame::MissionType;

constexpr std::int32_t MissionTypeCount = 17;

bool IsKnownMissionType(MissionType type) {
    const auto value = static_cast<std::int32_t>(type);
    return value >= 0 && value < MissionTypeCount;
}

bool IsTournamentType(MissionType type) {
    const auto value = static_cast<std::int32_t>(type);
    return value >= 6 && value <= 13;
}

} // namespace

GameController::GameController()
    : _abilityFactory(std::make_unique<Buffs::AbilityFactory>()) {}

GameController::~GameController() = default;

void GameController::SetGameModeCreater(std::unique_ptr<GameModes::GameModeCreater> gameModeCreater) {
    _gameModeCreater = std::move(gameModeCreater);
}

void GameController::SetAbilityFactory(std::unique_ptr<Buffs::IAbilityFactory> abilityFactory) {
    _abilityFactory = std::move(abilityFactory);
}

void GameController::Install(Halvo::Game::Patterns::IServiceBinder& container) {
    container.Bind<IObjectCollecter>(this);
    container.Bind<Level::ISuperAttackAltarHost>(this);
}

void GameController::Awake() {
    if (!_gameModeCreater)
        _gameModeCreater = std::make_unique<GameModes::GameModeCreater>();
    _playerSpawnPoint = Engine::Object::FindObjectOfType<Player::PlayerSpawnPoint>();
    _levelContext = Engine::Object::FindObjectOfType<Level::ILevelContext>();
    for (Engine::Terrain::TerrainPath* path : Engine::Object::FindObjectsOfType<Engine::Terrain::TerrainPath>())
        _paths.emplace_back(path);

    _playerStatistics = Statistics::PlayerStatistics();
    _playerStatistics.Clear();

    _globalData = Data::GlobalData::instance();
    if (!_globalData) {
        const std::string startScene = _startSceneConfig ? _startSceneConfig->startScene().ScenePath() : std::string();
        if (startScene.empty()) {
            Runtime::Log::Warning("GameController: no global data root and no start scene to load it from");
        } else {
            _startSceneLoad.emplace(Utils::SceneManagerProxy::defaultInstance().LoadAsync(
                Utils::LoadSceneArgs(startScene, Engine::LoadSceneMode::Additive)));
        }
    }

    _camera = Engine::Render::Camera::main();
    if (Engine::Render::Camera* camera = _camera.Get())
        camera->sceneObject().GetOrAddComponent<GameCamera::CameraCulling>();

    if (Player::IGUIController* gui = _guiController.Get()) {
        if (MissAttackAction applyMessage = gui->GetApplyMessageAction())
            _missAttackAction += applyMessage;
    }

    if (Player::PlayerSpawnPoint* spawnPoint = _playerSpawnPoint.Get()) {
        spawnPoint->SetGameController(this);
        spawnPoint->AddSpawnPlayerAction(
            Player::PlayerSpawnPoint::SpawnPlayerAction::Bind(this, &GameController::OnPlayerSpawned));
    }

    if (Level::ILevelContext* context = _levelContext.Get())
        _levelModel = context->GetLevelModel();

    std::vector<Engine::Terrain::TerrainPath*> paths;
    for (const auto& path : _paths)
        paths.push_back(path.Get());
    const Engine::Vector2 size = _mapFrame.Build(paths, transform().root(), _cameraMap.Get());
    if (Player::IGUIController* gui = _guiController.Get())
        gui->SetMapParams(size);

    _projectilePools = std::make_unique<Projectiles::ProjectilePools>(_trowablePlace.Get());
    _rewardFlights.CreatePools(_rewardEffectProto.Get(), _chestRewardEffectProto.Get(),
                               _tournamentTokenEffectProto.Get());

    _levelFinish = Engine::Object::FindObjectOfType<Level::ILevelFinish>();
    _loadingWindow = Data::LoadingWindow::instance();
    if (Data::LoadingWindow* loadingWindow = _loadingWindow.Get())
        loadingWindow->SetFinishLoadingAction([self = Engine::ObjectRef<GameController>(this)] {
            if (GameController* controller = self.Get())
                controller->StartPlay();
        });
}

void GameController::Start() {
    // Without a loading window nothing else starts play.
    const bool startPlayHere = !_loadingWindow.Get();
    if (!_globalData) {
        _globalData = Data::GlobalData::instance();
        if (Data::GlobalData* root = _globalData.Get(); root && !root->InitedBaseData)
            root->InitBaseData();
    }
    TakeGlobalData();
    CreateMode();
    if (GameModes::IGameModeController* mode = _gameModeController.get())
        mode->InitLevelModifiers();
    ChooseStoryDialog();
    if (startPlayHere)
        StartPlay();
    if (GameModes::IGameModeController* mode = _gameModeController.get()) {
        StartCoroutine(mode->InitRewards());
        mode->InitTraps();
    }
    _loadingWindow = Data::LoadingWindow::instance();

    // A level's own tutorial is a root of its scene beside the controller: scene files keep the template's roots
    // as they are, so nothing of a level's own can sit below the controller.
    for (Engine::SceneObject* root : sceneObject().scene().GetRootGameObjects())
        for (Tutorial::ITutorialManager* tutorial : root->GetComponentsInChildren<Tutorial::ITutorialManager>()) {
            tutorial->SetGameProgress(_gameProgressModel);
            tutorial->Init();
        }

    if (_metagameData) {
        _multiplierGoldAdsReward = _metagameData->GetSettingFloatParametr(
            Metagame::MetagameTablesData::MetagameData::MultiplierGoldAdsReward, 0.0f);
        _advertisingEnable = _metagameData->IsAdvertisingEnabled();
    }
    _needShowInterstitialAds = ComputeNeedShowInterstitialAds();

    if (Level::ILevelFinish* finish = _levelFinish.Get())
        finish->Init(IsNeedShowLevelPath() ? Level::LevelFinishState::Common : Level::LevelFinishState::Hide,
                     [self = Engine::ObjectRef<GameController>(this)] {
                         if (GameController* controller = self.Get())
                             controller->PreMissionFinish();
                     });

    _initAction.Raise();

    if (_needShowInterstitialAds)
        UI::Utils::AdvertisingUtils::Preload(Halvo::Ads::PlacementType::Interstitial);
}

void GameController::OnDestroy() {
    if (_gameModeCreater)
        _gameModeCreater->Dispose();
    if (_gameModeController)
        _gameModeController->Dispose();
    if (Player::IGUIController* gui = _guiController.Get()) {
        if (MissAttackAction applyMessage = gui->GetApplyMessageAction())
            _missAttackAction -= applyMessage;
    }
    // What the mission changed reaches the user file now (the root refuses an invalid state).
    if (Data::GlobalData* root = _globalData.Get())
        root->SaveGame();
    StopAllCoroutines();
    if (_focusPaused) {
        _focusPaused = false;
        UI::GamePause::EnablePause(false);
    }
}

void GameController::OnApplicationFocus(bool focused) {
    // One pause level while the focus is away; a regained focus without a lost one changes nothing.
    if (focused == !_focusPaused)
        return;
    _focusPaused = !focused;
    UI::GamePause::EnablePause(!focused);
}

void GameController::TakeGlobalData() {
    Data::GlobalData* root = _globalData.Get();
    if (!root)
        return;
    _metagameData = root->GetMetagameData();
    _missionProgressModel = root->GetGameSettings();
    _gameProgressModel = root->GetGameProgress();
    _gameTournamentModel = root->GetGameTournamentModel();
    _raidsModel = root->GetRaids();
    _gameEventsModel = root->GetGameEventsModel();
    _inventory = root->GetInventory();
    _playerInventory = _inventory ? std::make_unique<Player::PlayerInventoryAdapter>(*_inventory) : nullptr;
    const int heroIndex = _missionProgressModel ? static_cast<int>(_missionProgressModel->HeroType) : -1;
    _playerSettings = dynamic_cast<Player::PlayerSettingsModel*>(root->GetPlayerSettings(heroIndex));
    if (!_playerSettings)
        Runtime::Log::Error("GameController: the global data root has no hero settings for hero " +
                            std::to_string(heroIndex) + "; the hero is not spawned");
}

void GameController::CreateMode() {
    if (!_missionProgressModel || !_gameModeCreater)
        return;
    if (!IsKnownMissionType(_missionProgressModel->MissionType)) {
        Runtime::Log::Error("GameController: mission type " +
                            std::to_string(static_cast<std::int32_t>(_missionProgressModel->MissionType)) +
                            " has no mode; the mission runs without one");
        return;
    }
    GameModes::CreateModeInfo info(this, _missionProgressModel, _metagameData, _inventory, _gameProgressModel,
                                   _gameTournamentModel, &_gameModifiers, _guiController.Get());
    _gameModeController = _gameModeCreater->CreateMode(&info);
}

void GameController::ChooseStoryDialog() {
    if (!_missionProgressModel || !_metagameData || _missionProgressModel->MissionType != MissionType::Story)
        return;
    const auto& missions = _metagameData->StorylineMissions;
    const auto found = std::find_if(missions.begin(), missions.end(), [this](const auto& mission) {
        return mission.ID() == _missionProgressModel->MissionID;
    });
    if (found != missions.end())
        _dialogID = found->MissionDialogBefore();
}

bool GameController::ComputeNeedShowInterstitialAds() const {
    if (!_missionProgressModel)
        return false;
    if (HasGameBuff(Metagame::MetagameTablesData::GameBuffType::StopAdvertising))
        return false;
    if (_missionProgressModel->MissionType == MissionType::Raid)
        return true;
    return IsTournamentMode() && _missionProgressModel->MissionTournamentModel.MissionEndless;
}

void GameController::OnPlayerSpawned(Player::Player& player) {
    _addMiniMapObjectAction.Raise(&player);
    player.SetGameStatistics(&_playerStatistics);
    const Engine::ObjectRef<GameController> self(this);
    player.SetRefreshSuperAttackInfoAction([self](const Player::SuperAttackInfo& info) {
        if (GameController* controller = self.Get())
            controller->_refreshSuperAttackInfoEvent.Invoke(info);
    });
    _currentPlayer = &player;
    Runtime::Delegate<void(const Player::SuperAttackInfo&)> refreshHelperInfo =
        [self](const Player::SuperAttackInfo& info) {
            if (GameController* controller = self.Get())
                controller->_refreshPlayerHelperInfoEvent.Invoke(info);
        };
    _playerHelper.SetUp(player, {_inventory, _metagameData, _missionProgressModel, IsTournamentMode()},
                        _guiController.Get(), _abilityFactory.get(), *this, std::move(refreshHelperInfo));
    _playerSpawned = true;
}

void GameController::StartPlay() {
    if (_playStarted)
        return;
    _playStarted = true;
    StartCoroutine(PlayStart());
}

Engine::Routine GameController::PlayStart() {
    const auto completed = [this] {
        return _gameProgressModel && std::find(_gameProgressModel->StorylineDialogCompleted.begin(),
                                               _gameProgressModel->StorylineDialogCompleted.end(),
                                               _dialogID) != _gameProgressModel->StorylineDialogCompleted.end();
    };
    if (Utils::LocalizationUtils::CanShowStoryDialog() && !_dialogID.empty() && !completed()) {
        while (!_metagameData)
            co_await Engine::NextFrame{};
        // The dialog unloads the story package when it ends, so the script comes from there.
        Engine::TextAsset* story = nullptr;
        co_await Metagame::MetagameTablesData::MetagameData::LoadAssetAsyncFromAssetBandle<Engine::TextAsset>(
            AssetBundles::AssetBundleUtils::GetStoryDialogAssetBundle(),
            AssetBundles::AssetBundleUtils::StoryDialogAssetName(_dialogID),
            [&story](Engine::TextAsset* asset) { story = asset; });
        if (!story) {
            Runtime::Log::Error("GameController: the story dialog '" + _dialogID +
                                "' is not in the package \"story_dialogs\"; the mission starts without it");
        } else if (Player::IGUIController* gui = _guiController.Get()) {
            Engine::ObjectRef<Data::GlobalData> root = _globalData;
            gui->InitStoryDialog(
                story,
                [root](const std::string& name, std::int32_t value) {
                    if (Data::GlobalData* data = root.Get())
                        data->SetStorylineValue(name, value);
                },
                [root](const std::string& name) {
                    Data::GlobalData* data = root.Get();
                    return data ? data->GetStorylineValue(name) : 0;
                },
                [progress = _gameProgressModel, id = _dialogID] {
                    if (progress)
                        progress->StorylineDialogCompleted.push_back(id);
                },
                [quests = _questStatistics] {
                    if (quests)
                        quests->IncrementSimpleQuestCounter(
                            Metagame::MetagameTablesData::Quests::QuestType::ChooseStoryDialog, 1);
                });
        }
    }
    _loadingFinish = true;

    while (!_metagameData)
        co_await Engine::NextFrame{};
    if (const Metagame::MetagameTablesData::LevelData* level = MissionLevelRow()) {
        if (Data::IMusicManager* music = _globalData ? _globalData->GetMusicManager() : nullptr)
            music->Play(level->MusicSoundModelName());
        if (Sound::IEnvironmentSoundManager* ambience = _envSoundManager.Get())
            ambience->PlayEnvirementSoundModel(level->EnvironmentSoundModelName());
    }
    Engine::GarbageCollector::SetGCMode(Engine::GarbageCollector::Mode::Disabled);
}

// Queries.

GameController::AddMiniMapObjectAction GameController::GetAddMiniMapObjectAction() const {
    return [this](UI::Elements::IMinimapObject* object) { _addMiniMapObjectAction.Raise(object); };
}

Metagame::HeroType GameController::GetHeroType() {
    return missionHeroType();
}

Metagame::HeroType GameController::missionHeroType() const {
    return _missionProgressModel ? _missionProgressModel->HeroType : Metagame::HeroType::Alesha;
}

Engine::Transform* GameController::GetScreenEffectTransform() {
    Player::IGUIController* gui = _guiController.Get();
    return gui ? gui->GetScreenEffectTransform() : nullptr;
}

bool GameController::IsTournamentMode() const {
    return _missionProgressModel && IsTournamentType(_missionProgressModel->MissionType);
}

bool GameController::IsNeedShowLevelPath() const {
    // Racing (6) keeps its path and finish.
    if (!_missionProgressModel)
        return true;
    const auto value = static_cast<std::int32_t>(_missionProgressModel->MissionType);
    return value < 7 || value > 13;
}

bool GameController::IsUseAdditionalAltars() const {
    return _missionProgressModel && _missionProgressModel->MissionType == MissionType::Tournament_Mode_KillSuperAttack;
}

bool GameController::HasGameBuff(Metagame::MetagameTablesData::GameBuffType gameBuffType) const {
    const Data::GlobalData* root = _globalData.Get();
    return root && root->HasGameBuff(gameBuffType);
}

bool GameController::IsGameLoadingStateFinish(Metagame::StartStepState) const {
    return _loadingFinish;
}

bool GameController::IsTutorialStepFinished(Metagame::TutorialStepType tutorialStep) const {
    if (!_globalData || !_gameProgressModel)
        return false;
    if (_gameProgressModel->TutorialCompleted)
        return true;
    const auto& steps = _gameProgressModel->TutorialStepsCompleted;
    return std::find(steps.begin(), steps.end(), tutorialStep) != steps.end();
}

// The hero.

void GameController::KillPlayer() {
    if (Player::Player* hero = _currentPlayer.Get())
        hero->Kill();
}

void GameController::PreKillPlayer() {
    if (Player::Player* hero = _currentPlayer.Get())
        hero->PreKill();
}

bool GameController::GetAutoAttack() const {
    return _gameProgressModel && _gameProgressModel->GetAutoAttack();
}

void GameController::SetAutoAttack(bool autoAttack) {
    if (_gameProgressModel)
        _gameProgressModel->SetAutoAttack(autoAttack);
}

std::optional<GameModes::MissionFailInfo> GameController::GetMissionFailInfo() {
    Player::Player* hero = _currentPlayer.Get();
    if (!hero)
        return std::nullopt;
    GameModes::MissionFailInfo info = hero->GetMissionFailInfo();
    info.openFinishWindow = [gui = _guiController] {
        if (Player::IGUIController* facade = gui.Get())
            facade->EnableVisualHUD(false);
    };
    return info;
}

Utilites::ISpringHolder* GameController::currentPlayer() {
    return _currentPlayer.Get();
}

// Projectiles.

Projectiles::Projectile* GameController::SpawnProjectile(Projectiles::Projectile& projectileProto) {
    return _projectilePools ? _projectilePools->SpawnProjectile(projectileProto) : nullptr;
}

void GameController::DesroyProjectile(Projectiles::Projectile* projectile) {
    if (_projectilePools)
        _projectilePools->DesroyProjectile(projectile);
}

// Listeners and the HUD.

GameController::MissAttackAction GameController::GetMissAttackAction() {
    return MissAttackAction::Bind(this, &GameController::MissEnemyAction);
}

void GameController::MissEnemyAction(Engine::Vector3 start, Engine::Vector3 direction, const std::string& text,
                                     Units::ReasonChangeHP reason) {
    _missAttackAction.Raise(start, direction, text, reason);
}

void GameController::AddObjectToGameController(ILevelObjectInfo* obj) {
    if (!obj)
        return;
    if (Player::IGUIController* gui = _guiController.Get())
        gui->AddObjectToGameController(obj);
}

bool GameController::EnableBombAmmingAction(bool enable, BombUseAction useAction) {
    Player::IGUIController* gui = _guiController.Get();
    return gui && gui->EnableBombAimming(enable, std::move(useAction));
}

// Rewards.

MissionRewardFlights::Context GameController::RewardContext() {
    MissionRewardFlights::Context context;
    context.owner = this;
    context.gui = _guiController.Get();
    context.mission = _missionProgressModel;
    context.refreshRewardEvent = &_refreshRewardEvent;
    context.heroSettings = _playerSettings;
    Player::Player* hero = _currentPlayer.Get();
    context.phrasePosition = hero ? hero->transform().position() : transform().position();
    return context;
}

void GameController::TakeReward(Level::RewardType type, std::int32_t amount, Engine::Vector3 position) {
    _rewardFlights.TakeReward(RewardContext(), type, amount, position);
}

void GameController::InitTournamentToken(Level::RewardType type, Engine::Vector3 position,
                                         Runtime::Delegate<void()> action) {
    _rewardFlights.InitTournamentToken(RewardContext(), type, position, std::move(action));
}

void GameController::RegistrationAltar(Runtime::Delegate<void()> init) {
    ++_totalCountSuperAttackAltar;
    if (init)
        _initAction += init;
}

void GameController::UseSuperAttackAltar(Engine::Vector3 position, Runtime::Delegate<void()> effectAction) {
    Player::IGUIController* gui = _guiController.Get();
    if (!gui)
        return;
    gui->SpawnEffectReward(Level::RewardType::UseSupperAttackAltar, position,
                           [self = Engine::ObjectRef<GameController>(this), effectAction] {
                               if (GameController* controller = self.Get())
                                   controller->ChangeSuperAttackCount();
                               if (effectAction)
                                   effectAction();
                           });
}

void GameController::ChangeSuperAttackCount() {
    Player::Player* hero = _currentPlayer.Get();
    if (!hero)
        return;
    hero->ChangeSuperAttackCount(1);
    ++_playerStatistics.PickSuperAttackCount;
}

void GameController::IncrementPlayerHelperCharge(Engine::Vector3 position) {
    Player::IGUIController* gui = _guiController.Get();
    if (!gui)
        return;
    gui->SpawnEffectReward(Level::RewardType::EnemyWithPlayerHelperCharge, position,
                           [self = Engine::ObjectRef<GameController>(this)] {
                               if (GameController* controller = self.Get())
                                   controller->_playerHelper.ChangePlayerHelperCount();
                           });
}

Metagame::MetagameTablesData::InventoryItems::InventoryItem* GameController::GetPlayerHelperItem() {
    return MissionPlayerHelper::GetPlayerHelperItem(
        {_inventory, _metagameData, _missionProgressModel, IsTournamentMode()});
}

// Music.

void GameController::PlayBossMusic(const std::string& musicId) {
    if (Data::IMusicManager* music = _globalData ? _globalData->GetMusicManager() : nullptr)
        music->Play(musicId);
}

void GameController::StopBossMusic() {
    Data::IMusicManager* music = _globalData ? _globalData->GetMusicManager() : nullptr;
    if (const Metagame::MetagameTablesData::LevelData* level = MissionLevelRow(); music && level)
        music->Play(level->MusicSoundModelName());
}

const Metagame::MetagameTablesData::LevelData* GameController::MissionLevelRow() const {
    if (!_metagameData || !_missionProgressModel)
        return nullptr;
    const auto& levels = _metagameData->Levels;
    const auto level = std::find_if(levels.begin(), levels.end(),
                                    [this](const auto& row) { return row.ID() == _missionProgressModel->LevelID; });
    return level == levels.end() ? nullptr : &*level;
}

// The end of the mission.

namespace {

using Metagame::CurrencyType;
using Reason = Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason;

bool IsEventType(MissionType type) {
    const auto value = static_cast<std::int32_t>(type);
    return value >= 0 && value <= 16 && ((1u << value) & 0x1C03Cu) != 0;
}

// The raid and event lists are kept among the saved keys their features own; they are edited there so that a
// fuller build reads them back unchanged.
void RemoveRaidMission(Metagame::RaidsModel& raids, const std::string& missionID) {
    Runtime::Json& keys = raids.otherSavedKeys.keys;
    const auto missions = keys.find("RaidMissions");
    if (missions == keys.end() || !missions->is_array())
        return;
    Runtime::Json kept = Runtime::Json::array();
    for (const Runtime::Json& entry : *missions) {
        const auto id = entry.is_object() ? entry.find("RaidMissionID") : entry.end();
        if (id == entry.end() || !id->is_string() || id->get<std::string>() != missionID)
            kept.push_back(entry);
    }
    *missions = std::move(kept);
}

void AddCompletedEventMission(Metagame::GameEventsModel& events, const std::string& missionID) {
    Runtime::Json& keys = events.otherSavedKeys.keys;
    const auto current = keys.find("BigRacingEventModel");
    if (current == keys.end() || !current->is_object())
        return;
    Runtime::Json& completed = (*current)["CompleteMissionIDs"];
    if (!completed.is_array())
        completed = Runtime::Json::array();
    completed.push_back(missionID);
}

// The map window each scene change opens, by NavigationMapType value from ToMap (1) on; none for a restart or an
// unknown value.
std::optional<Data::MapScreenState> MapScreenStateOf(NavigationMapType type) {
    using Data::MapScreenState;
    constexpr MapScreenState states[] = {
        MapScreenState::Unknown,
        MapScreenState::Chests,
        MapScreenState::Laboratory,
        MapScreenState::Smithy,
        MapScreenState::Raids,
        MapScreenState::Laboratory_PlayerHelpers,
        MapScreenState::Store_Events,
        MapScreenState::GameTournament,
        MapScreenState::GameTournament_Reward,
        MapScreenState::Store_Subscription,
    };
    const auto index = static_cast<std::int32_t>(type) - 1;
    if (index < 0 || index >= static_cast<std::int32_t>(std::size(states)))
        return std::nullopt;
    return states[index];
}

template <class Rows> std::optional<std::int32_t> RowDifficulty(const Rows& rows, const std::string& id) {
    const auto row = std::find_if(rows.begin(), rows.end(), [&id](const auto& r) { return r.ID() == id; });
    if (row == rows.end())
        return std::nullopt;
    return row->Difficulty();
}

} // namespace

UI::IMissionFinishHud* GameController::finishHud() {
    return dynamic_cast<UI::IMissionFinishHud*>(_guiController.Get());
}

void GameController::CloseMissionFinishWindow() {
    // Several exit steps ask for it; the window closes once.
    if (!_missionFinishWindowOpen)
        return;
    _missionFinishWindowOpen = false;
    if (UI::IMissionFinishHud* hud = finishHud())
        hud->CloseMissionFinishWindow();
}

void GameController::PreMissionFinish() {
    if (!_missionProgressModel) {
        Runtime::Log::Error("GameController: the mission has no hand-over record; the win is not settled");
        return;
    }
    if (_gameModeController)
        _gameModeController->TakeReward();

    auto info = std::make_shared<MissionFinishedInfo>();
    info->MissionType = _missionProgressModel->MissionType;
    info->CompleteDirectionType = CompleteDirectionType::ToMap;
    const std::string& missionID = _missionProgressModel->MissionID;
    const MissionType type = _missionProgressModel->MissionType;
    const std::int32_t typeValue = static_cast<std::int32_t>(type);
    bool emeraldBonus = false;
    if (IsEventType(type)) {
        if (_gameEventsModel)
            AddCompletedEventMission(*_gameEventsModel, missionID);
        info->CompleteDirectionType = CompleteDirectionType::ToEvent;
    } else if (type == MissionType::Raid) {
        if (_raidsModel)
            RemoveRaidMission(*_raidsModel, missionID);
    } else if (type == MissionType::Story) {
        if (_gameProgressModel)
            _gameProgressModel->AddFinishedMission(missionID);
        if (Statistics::IEmeraldOfferStatistics* offer = emeraldOfferStatistics()) {
            if (missionID == offer->GetMissionId())
                offer->SetCanWatch(true);
            if (offer->CanWatch()) {
                Halvo::Analytics::HalvoAnalytics::facade()
                    .Report(std::string(Data::TarvexAnalytics::OfferSeenEvent))
                    ->AddParam(Data::TarvexAnalytics::OfferItemIDParam, "BonusEmiraldChest")
                    .AddParam(Data::TarvexAnalytics::VersionParam, Data::TarvexAnalytics::AnalyticsVersion);
                info->bonusCount = offer->GetCount();
                info->ShowEmeraldOffer = true;
                emeraldBonus = true;
            }
        }
    } else if (typeValue >= 6 && (typeValue <= 13 || typeValue > 16)) {
        info->TournamentFinished = true;
        info->CompleteDirectionType = CompleteDirectionType::ToTournament;
        info->TournamentReward = _missionProgressModel->MissionTournamentModel.Reward;
        info->MissionEndless = _missionProgressModel->MissionTournamentModel.MissionEndless;
    }

    info->ShowSubscriptionRecomendation =
        CheckShowSubscriptionRecomendation(Statistics::RecomendationType::WinRecomendation);
    info->AdvertisingEnable = _advertisingEnable;
    info->NeedShowInterstitialAds = _needShowInterstitialAds;

    if (!info->TournamentFinished) {
        ChangeAdaptiveModifier(true, _playerStatistics.UseHealCount);
        SettleWinRewards(*info);
    }
    // The bonus is granted later, by the win window, and the record lives as long as the window holds it.
    const Engine::ObjectRef<GameController> self(this);
    const std::weak_ptr<MissionFinishedInfo> weakInfo = info;
    if (!info->TournamentFinished) {
        info->TakeBonus = [self, weakInfo, emeraldBonus] {
            GameController* controller = self.Get();
            const std::shared_ptr<MissionFinishedInfo> record = weakInfo.lock();
            if (!controller || !record || !controller->_inventory)
                return;
            if (emeraldBonus) {
                Statistics::IEmeraldOfferStatistics* offer = controller->emeraldOfferStatistics();
                if (!offer)
                    return;
                if (auto* item = controller->_inventory->GetItemByCurrencyType(offer->GetCurrencyType()))
                    controller->_inventory->AddItem(item, record->bonusCount, Reason::BonusEmiraldsChest);
                offer->EmeraldOfferRecived();
                return;
            }
            if (auto* gold = controller->_inventory->GetItemByCurrencyType(CurrencyType::Gold))
                controller->_inventory->AddItem(gold, record->bonusCount, Reason::AddByAdvertisement);
            controller->_playerStatistics.BonusGold = record->bonusCount;
        };
    }
    FillPlayerStatistics();
    if (UI::IMissionFinishHud* hud = finishHud()) {
        _missionFinishWindowOpen = true;
        hud->OpenMissionFinishWindow(info);
    } else
        Runtime::Log::Error("GameController: no HUD facade to open the win window with");
}

void GameController::SettleWinRewards(MissionFinishedInfo& info) {
    MissionRewardInfo& reward = _missionProgressModel->MissionRewardModel;
    const std::int32_t gold = reward.GoldBag + reward.GoldEnemy + reward.GoldDestructible;
    const bool raid = _missionProgressModel->MissionType == MissionType::Raid;
    if (_inventory) {
        if (auto* goldItem = _inventory->GetItemByCurrencyType(CurrencyType::Gold))
            _inventory->AddItem(goldItem, gold, Reason::EarnInMission);
        if (raid) {
            if (_chestUtils && _metagameData)
                _chestUtils->GenerateChestItemSet(*_metagameData, *_inventory, reward.ChestItemID, info.RaidChestItems);
            for (const auto& item : info.RaidChestItems.inventoryItems)
                _inventory->AddItem(item.ItemID, item.AdditionalCount, Reason::EarnInMission);
        } else if (reward.ChestCount > 0) {
            // An id the catalogue lacks would make an entry no table row explains.
            if (_metagameData && _metagameData->GetGameItem(reward.ChestItemID))
                _inventory->AddItem(reward.ChestItemID, reward.ChestCount, Reason::EarnInMission);
            else
                Runtime::Log::Error("GameController: the won chest '" + reward.ChestItemID +
                                    "' is not in the catalogue; it is not added");
        }
    }
    info.Gold = gold;
    if (!info.ShowEmeraldOffer)
        info.bonusCount = static_cast<std::int32_t>(std::ceil(_multiplierGoldAdsReward * static_cast<float>(gold)));
    info.AdvertisingSkiped = HasGameBuff(Metagame::MetagameTablesData::GameBuffType::StopAdvertising);
    if (const RewardInfo* rewardInfo = reward.RewardInfo.get()) {
        if (_inventory)
            _inventory->AddCurrencies(rewardInfo->AdditionalCurrenciesReward, Reason::EarnInMission);
        info.EventReward = rewardInfo->AdditionalCurrenciesReward;
    }
    FillExperience(info);
    if (reward.ChestCount > 0 && !raid && _metagameData) {
        const auto& chests = _metagameData->Chests;
        const auto chest = std::find_if(chests.begin(), chests.end(),
                                        [&reward](const auto& row) { return row.ID() == reward.ChestItemID; });
        if (chest != chests.end() && _metagameData->GetGameItem(reward.ChestItemID)) {
            info.Chest = true;
            info.ChestIcon = chest->IconSprite();
            if (_chestUtils)
                info.ChestFillingInfo = _chestUtils->MakeChestFillingInfo(*chest);
        }
    }
    RefreshChests();
}

void GameController::FillExperience(MissionFinishedInfo& info) {
    info.ChangeLevelType = ChangeLevelType::NoChangeLevel;
    if (!_inventory || !_metagameData)
        return;
    const std::int32_t level = _inventory->GetCarrencyCount(CurrencyType::PlayerLevel, 0);
    const auto topLevel = static_cast<std::int32_t>(_metagameData->PlayerLevels.size());
    const Metagame::MetagameTablesData::PlayerLevelData* row = _metagameData->GetPlayerLevelData(level);
    info.Level = level;
    if (level >= topLevel) {
        info.ExperienceOld = info.ExperienceNew = 0;
        info.ChangeLevelType = ChangeLevelType::NoChangeMaxLevel;
        info.TotalExpInNewLevel = row ? row->Experience() : 0;
        return;
    }
    std::int32_t oldExperience = _inventory->GetCarrencyCount(CurrencyType::PlayerExperience, 0);
    if (auto* experience = _inventory->GetItemByCurrencyType(CurrencyType::PlayerExperience)) {
        const RewardInfo* rewardInfo = _missionProgressModel->MissionRewardModel.RewardInfo.get();
        _inventory->AddItem(experience, rewardInfo ? rewardInfo->TotalExp : 0, Reason::EarnInMission);
    }
    const std::int32_t count = _inventory->GetCarrencyCount(CurrencyType::PlayerExperience, 0);
    std::int32_t newExperience = count;
    const std::int32_t required = row ? row->Experience() : 0;
    if (row && count >= required) {
        // The level rises on the map screen; the window shows where the bar ends.
        if (count > required) {
            info.Level = level + 1;
            oldExperience -= required;
            newExperience -= required;
            row = _metagameData->GetPlayerLevelData(level + 1);
        }
        info.ChangeLevelType =
            info.Level == topLevel ? ChangeLevelType::ChangeToMaxLevel : ChangeLevelType::ChangeLevel;
    }
    info.TotalExpInNewLevel = row ? row->Experience() : 0;
    info.ExperienceOld = std::clamp(oldExperience, 0, std::max(info.TotalExpInNewLevel, 0));
    info.ExperienceNew = std::clamp(newExperience, 0, std::max(info.TotalExpInNewLevel, 0));
}

void GameController::RefreshChests() {
    const Metagame::ChestsModel* chests = _globalData ? _globalData->GetChests() : nullptr;
    bool noStash = !_inventory || _inventory->GetCountChests() < 1;
    if (chests && chests->Chests) {
        const std::int64_t now = Halvo::Core::TimeUtils::GameDateTime::Now().Ticks();
        for (const Metagame::ChestSlotModel& slot : *chests->Chests) {
            if (slot.ItemID.empty())
                continue;
            if (slot.UnlockedTicks == 0) {
                noStash = false;
                continue;
            }
            const bool ready = slot.UnlockedTicks < now;
            _refreshChestInfoEvent.Invoke(ready, ready);
            return;
        }
    }
    _refreshChestInfoEvent.Invoke(false, !noStash);
}

void GameController::FillPlayerStatistics() {
    if (_missionProgressModel) {
        _playerStatistics.MissionID = _missionProgressModel->MissionID;
        _playerStatistics.LevelID = _missionProgressModel->LevelID;
        _playerStatistics.MissionType = _missionProgressModel->MissionType;
        _playerStatistics.HeroType = _missionProgressModel->HeroType;
    }
    if (_questStatistics)
        _questStatistics->IncrementMissionCounter(_playerStatistics);
    if (_tournamentStatistics)
        _tournamentStatistics->IncrementMissionCounter(_playerStatistics);
}

std::optional<std::int32_t> GameController::AdaptiveDifficultyID() const {
    if (!_missionProgressModel || !_metagameData)
        return std::nullopt;
    using Metagame::MetagameTablesData::Events::GameEventType;
    const std::string& id = _missionProgressModel->MissionID;
    const auto eventDifficulty = [this, &id](GameEventType eventType) -> std::optional<std::int32_t> {
        const auto* rows = _metagameData->GetEventMissionData(eventType);
        return rows ? RowDifficulty(*rows, id) : std::nullopt;
    };
    switch (_missionProgressModel->MissionType) {
    case MissionType::Story:
        return RowDifficulty(_metagameData->StorylineMissions, id);
    case MissionType::Raid:
        return RowDifficulty(_metagameData->RaidMissions, id);
    case MissionType::BigRacingEvent:
        return eventDifficulty(GameEventType::BigRacing);
    case MissionType::HorseOnThroneEvent:
        return eventDifficulty(GameEventType::HorseOnThrone);
    case MissionType::PupZemli:
        return eventDifficulty(GameEventType::PupZemli);
    default:
        return std::nullopt;
    }
}

void GameController::ChangeAdaptiveModifier(bool win, std::int32_t usedHealCount) {
    const std::optional<std::int32_t> difficulty = AdaptiveDifficultyID();
    if (!difficulty || !_gameProgressModel)
        return;
    _gameProgressModel->GetAdaptiveModifiersModel().ChangeAdaptiveModifier(
        win, usedHealCount, _metagameData->AdaptiveDifficultyModifiersData, *difficulty);
}

void GameController::SendMissionCompleteToAnalytics(Data::MissionCompleteType missionCompleteType) {
    MissionCompleteAnalytics::Sources sources;
    sources.mission = _missionProgressModel;
    sources.statistics = &_playerStatistics;
    sources.inventory = _inventory;
    sources.tables = _metagameData;
    sources.gameProgress = _gameProgressModel;
    if (Data::GlobalData* root = _globalData.Get()) {
        sources.storeStatistics = root->GetStoreStatisticsModel();
        sources.storylineStatistics = root->GetStorylineStatisticsModel();
    }
    sources.tournament = IsTournamentMode();
    sources.multiplierGoldAdsReward = _multiplierGoldAdsReward;
    sources.totalSuperAttackAltars = _totalCountSuperAttackAltar;
    MissionCompleteAnalytics::Send(missionCompleteType, sources);
}

bool GameController::CheckShowSubscriptionRecomendation(Statistics::RecomendationType recomendationType) {
    Data::GlobalData* root = _globalData.Get();
    Statistics::RecomrndationSubscriptionStatistics* statistics =
        root ? root->GetRecomrndationSubscriptionStatistics() : nullptr;
    // The statistics are asked first, so that every call counts once.
    if (!statistics || !statistics->CheckShowSubscriptionRecomendation(recomendationType))
        return false;
    if (HasGameBuff(Metagame::MetagameTablesData::GameBuffType::StopAdvertising))
        return false;
    return !IsTournamentMode() &&
           !(_missionProgressModel && _missionProgressModel->MissionTournamentModel.MissionEndless);
}

Statistics::IEmeraldOfferStatistics* GameController::emeraldOfferStatistics() const {
    if (_emeraldOfferStatistics)
        return _emeraldOfferStatistics;
    Data::GlobalData* root = _globalData.Get();
    return root ? root->GetEmeraldOfferStatistics() : nullptr;
}

void GameController::ChangeScene(NavigationMapType navigationMapType) {
    // Leaving the level gives the collector back.
    Engine::GarbageCollector::SetGCMode(Engine::GarbageCollector::Mode::Enabled);
    CloseMissionFinishWindow();
    Data::LoadingWindow* loadingWindow = Data::LoadingWindow::instance();
    if (navigationMapType == NavigationMapType::Restart) {
        if (_missionProgressModel) {
            MissionRewardInfo& reward = _missionProgressModel->MissionRewardModel;
            reward.GoldEnemy = reward.GoldDestructible = reward.GoldBag = 0;
        }
        if (loadingWindow)
            loadingWindow->LoadScene(sceneObject().scene().path(), true, true, false);
        else
            Runtime::Log::Warning("GameController: no loading window to restart the level through");
        return;
    }
    const std::optional<Data::MapScreenState> state = MapScreenStateOf(navigationMapType);
    if (!state)
        return;
    if (Data::GlobalData* root = _globalData.Get()) {
        root->MapScreenState = *state;
        root->SetSelectedHero =
            navigationMapType == NavigationMapType::Smithy ? static_cast<std::int32_t>(missionHeroType()) : -1;
    }
    if (loadingWindow)
        loadingWindow->LoadMap();
    else
        (void)Utils::SceneManagerProxy::defaultInstance().LoadSingle("MapScreen");
}

void GameController::MissionFinish() {
    CloseMissionFinishWindow();
    if (!_missionProgressModel)
        return;
    const MissionType type = _missionProgressModel->MissionType;
    if (type == MissionType::Story)
        ChangeScene(NavigationMapType::ToMap);
    else if (type == MissionType::Raid)
        ChangeScene(NavigationMapType::ToRaids);
    else if (IsEventType(type))
        ChangeScene(NavigationMapType::ToEvents);
    else if (IsTournamentType(type))
        ChangeScene(_missionProgressModel->MissionTournamentModel.MissionEndless
                        ? NavigationMapType::GameTournament
                        : NavigationMapType::GameTournamentReward);
}

void GameController::MissionFinishToMapScreen() {
    SendMissionCompleteToAnalytics(Data::MissionCompleteType::Success);
    MissionFinish();
}

void GameController::MissionFinishToTown() {
    SendMissionCompleteToAnalytics(Data::MissionCompleteType::Success);
    CloseMissionFinishWindow();
    ChangeScene(NavigationMapType::ToTown);
}

void GameController::MissionFinishTournamentToMap() {
    SendMissionCompleteToAnalytics(Data::MissionCompleteType::Success);
    ChangeScene(NavigationMapType::ToMap);
}

void GameController::MissionFinishToStore() {
    SendMissionCompleteToAnalytics(Data::MissionCompleteType::Success);
    ChangeScene(NavigationMapType::Subscription);
    Halvo::Analytics::HalvoAnalytics::facade()
        .Report(std::string(Data::TarvexAnalytics::GotoSubscriptionRecomendationEvent))
        ->AddParam(Data::TarvexAnalytics::VersionParam, Data::TarvexAnalytics::AnalyticsVersion);
}

void GameController::MissionFail() {
    SendMissionCompleteToAnalytics(Data::MissionCompleteType::Fail);
    MissionFinish();
}

void GameController::MissionExit() {
    ChangeAdaptiveModifier(false, _playerStatistics.UseHealCount);
    SendMissionCompleteToAnalytics(Data::MissionCompleteType::Exit);
    MissionFinish();
}

Halvo::Core::Asyncs::Promise<GameController::DialogResult> GameController::ShowMissionExitDialog() {
    if (UI::IMissionFinishHud* hud = finishHud())
        return hud->ShowSimpleDialog(hud->GetSettingStringParametr(UI::Metagame::MetagameTextSettingType::MissionExit));
    Runtime::Log::Error("GameController: no HUD facade to ask about leaving the mission; answered as closed");
    Halvo::Core::Asyncs::Promise<DialogResult> closed;
    closed.SetResult(DialogResult::None);
    return closed;
}

} // namespace Game
