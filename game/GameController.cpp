/*
 * Runs a mission from the loading of its scene to its teardown and connects hero, HUD, game mode,
 * projectiles and rewards. Awake finds the scene's objects and wires callbacks; Start takes the
 * models from the global data root, creates the mode and readies rewards, traps and finish. Play
 * begins once, from the loading window's callback or from Start, as a coroutine that offers the
 * story dialog and then starts the level's sounds. Models, HUD and hero can each be absent, so
 * methods test them before use. The end of the mission is handed to the finish flow.
 */
#include "game/GameController.h"

#include "core/scenes/LocalizationUtils.h"
#include "core/scenes/SceneManagerProxy.h"
#include "data/global/IEmeraldOfferStatistics.h"
#include "data/inventory/Inventory.h"
#include "data/loading/LoadingWindow.h"
#include "data/models/GameProgressModel.h"
#include "data/root/GlobalData.h"
#include "data/statistics/IQuestStatistics.h"
#include "data/tables/MetagameData.h"
#include "game/buffs/AbilityFactory.h"
#include "game/level/ILevelContext.h"
#include "game/level/ILevelFinish.h"
#include "game/presentation/culling/CameraCulling.h"
#include "game/shared/ITutorialManager.h"
#include "platform/engine/GarbageCollector.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TextAsset.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Log.h"
#include "platform/terrain/TerrainPath.h"
#include "services/bundles/AssetBundleUtils.h"
#include "ui/framework/GamePause.h"
#include "ui/utils/AdvertisingUtils.h"

#include <algorithm>
#include <utility>

namespace Game {

namespace {

using Metagame::MissionType;

// Mission types count from 0, so the highest one with a mode is 16. A type added beyond that gets
// no mode until this number grows with it.
constexpr std::int32_t MissionTypeCount = 17;

// Guards CreateMode against values outside the range: -1 and 17 are refused, 0 and 16 pass.
bool IsKnownMissionType(MissionType type) {
    const auto value = static_cast<std::int32_t>(type);
    return value >= 0 && value < MissionTypeCount;
}

// Takes 6 to 13 as tournaments. Type 6 is in this range and yet keeps its level path, so
// IsNeedShowLevelPath has a range of its own that starts at 7.
bool IsTournamentType(MissionType type) {
    const auto value = static_cast<std::int32_t>(type);
    return value >= 6 && value <= 13;
}

} // namespace

// The finish flow receives a controller that is still being constructed. The default ability
// factory serves until SetAbilityFactory replaces it.
GameController::GameController()
    : _abilityFactory(std::make_unique<Buffs::AbilityFactory>())
    , _finishFlow(*this) {}

GameController::~GameController() = default;

// Call it before Awake, which makes a default creater if none is set. Once Start has created the
// mode, a new creater does not change it.
void GameController::SetGameModeCreater(std::unique_ptr<GameModes::GameModeCreater> gameModeCreater) {
    _gameModeCreater = std::move(gameModeCreater);
}

// Call it before the hero spawns: OnPlayerSpawned gives the player helper a raw pointer to the
// factory held at that moment, and replacing the factory destroys that one.
void GameController::SetAbilityFactory(std::unique_ptr<Buffs::IAbilityFactory> abilityFactory) {
    _abilityFactory = std::move(abilityFactory);
}

void GameController::Install(Halvo::Game::Patterns::IServiceBinder& container) {
    container.Bind<IObjectCollecter>(this);
    container.Bind<Level::ISuperAttackAltarHost>(this);
}

// Does the work that needs no models, since the global data root may still have to come from the
// start scene. The models are taken in Start.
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
            // Additive loading keeps the mission's own scene in place while the start scene brings
            // the root. Start then looks for the root a second time.
            _startSceneLoad.emplace(Utils::SceneManagerProxy::defaultInstance().LoadAsync(
                Utils::LoadSceneArgs(startScene, Engine::LoadSceneMode::Additive)));
        }
    }

    _camera = Engine::Render::Camera::main();
    if (Engine::Render::Camera* camera = _camera.Get())
        camera->sceneObject().GetOrAddComponent<GameCamera::CameraCulling>();

    // The HUD's message action becomes a listener for missed attacks. OnDestroy asks the HUD for
    // the same action again to remove it, so both calls have to yield an equal one.
    if (Player::IGUIController* gui = _guiController.Get()) {
        if (MissAttackAction applyMessage = gui->GetApplyMessageAction())
            _missAttackAction += applyMessage;
    }

    // The spawn point tells this controller about the hero through OnPlayerSpawned; until then
    // _currentPlayer is not set by this class.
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
    // The map's size is a result of building its frame, so the HUD can get its parameters only
    // after this call.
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
            // The window may call back after the controller is gone; the reference then gives null
            // and nothing starts.
            if (GameController* controller = self.Get())
                controller->StartPlay();
        });
}

void GameController::Start() {
    // Without a loading window nothing else starts play.
    const bool startPlayHere = !_loadingWindow.Get();
    // A root that was absent in Awake may have arrived with the start scene by now. Its base data
    // is set up here unless that has been done already.
    if (!_globalData) {
        _globalData = Data::GlobalData::instance();
        if (Data::GlobalData* root = _globalData.Get(); root && !root->InitedBaseData)
            root->InitBaseData();
    }
    // The order counts from here on: the mode is created with the model pointers taken in this
    // call, the dialog is looked up in the tables, and StartPlay follows ChooseStoryDialog because
    // PlayStart decides by _dialogID.
    TakeGlobalData();
    CreateMode();
    if (GameModes::IGameModeController* mode = _gameModeController.get())
        mode->InitLevelModifiers();
    ChooseStoryDialog();
    if (startPlayHere)
        StartPlay();
    // InitRewards runs as a coroutine and may still be under way when InitTraps is called, so the
    // traps cannot count on finished rewards.
    if (GameModes::IGameModeController* mode = _gameModeController.get()) {
        StartCoroutine(mode->InitRewards());
        mode->InitTraps();
    }
    _loadingWindow = Data::LoadingWindow::instance();

    // A level's own tutorial is a root of its scene beside the controller: scene files keep the template's roots
    // as they are, so nothing of a level's own can sit below the controller.
    for (Engine::SceneObject* root : sceneObject().scene().GetRootGameObjects())
        for (Tutorial::ITutorialManager* tutorial : root->GetComponentsInChildren<Tutorial::ITutorialManager>()) {
            // The progress model is handed over before Init so that the tutorial has it while it
            // initialises.
            tutorial->SetGameProgress(_gameProgressModel);
            tutorial->Init();
        }

    if (_metagameData) {
        _multiplierGoldAdsReward = _metagameData->GetSettingFloatParametr(
            Metagame::MetagameTablesData::MetagameData::MultiplierGoldAdsReward, 0.0f);
        _advertisingEnable = _metagameData->IsAdvertisingEnabled();
    }
    // Needs the mission model and the root's buffs, hence its place after TakeGlobalData. The
    // answer is kept and decides on the preload at the end of Start.
    _needShowInterstitialAds = ComputeNeedShowInterstitialAds();

    // Mission types 7 to 13 get a hidden finish, the others a common one, and so does a scene
    // without a mission model.
    if (Level::ILevelFinish* finish = _levelFinish.Get())
        finish->Init(IsNeedShowLevelPath() ? Level::LevelFinishState::Common : Level::LevelFinishState::Hide,
                     [self = Engine::ObjectRef<GameController>(this)] {
                         if (GameController* controller = self.Get())
                             controller->PreMissionFinish();
                     });

    // Runs the init actions that altars have registered so far. An altar that registers later is
    // counted but misses this raise.
    _initAction.Raise();

    if (_needShowInterstitialAds)
        UI::Utils::AdvertisingUtils::Preload(Halvo::Ads::PlacementType::Interstitial);
}

// Undoes what Awake and Start set up and saves the progress. The HUD and the root are looked up
// through their references, as either may already be gone during teardown.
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
    // Gives back the pause level taken in OnApplicationFocus. If the scene goes while the focus is
    // away, no later call of this object could release it and the game would stay paused.
    if (_focusPaused) {
        _focusPaused = false;
        UI::GamePause::EnablePause(false);
    }
}

// With _focusPaused false, a call with true returns early, and a call with false sets the flag and
// pauses. A second false returns early too, so the pause levels stay balanced; the next true
// clears the flag and resumes.
void GameController::OnApplicationFocus(bool focused) {
    // One pause level while the focus is away; a regained focus without a lost one changes nothing.
    if (focused == !_focusPaused)
        return;
    _focusPaused = !focused;
    UI::GamePause::EnablePause(!focused);
}

// Statistics handed to the controller win over the root's, and null comes back when there are
// neither. The root is a parameter because a dialog callback in PlayStart calls this without
// holding the controller.
Metagame::Quests::IQuestStatistics* GameController::QuestStatisticsOf(Metagame::Quests::IQuestStatistics* handed,
                                                                      Data::GlobalData* root) {
    if (handed)
        return handed;
    return root ? root->GetQuestStatistics() : nullptr;
}

// Makes the same choice for the tournament statistics: the handed ones first, then the root's,
// then null.
Metagame::GameTournament::ITournamentStatistics*
GameController::TournamentStatisticsOf(Metagame::GameTournament::ITournamentStatistics* handed,
                                       Data::GlobalData* root) {
    if (handed)
        return handed;
    return root ? root->GetTournamentStatistics() : nullptr;
}

// Copies the root's model pointers into the controller for the methods below. Without a root the
// fields stay as they are, which is why those methods test each model for null.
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
    // The adapter refers to the root's inventory, so it is made anew whenever that pointer is
    // taken and dropped when there is no inventory.
    _playerInventory = _inventory ? std::make_unique<Player::PlayerInventoryAdapter>(*_inventory) : nullptr;
    // Without a mission model the index is -1. Missing settings and settings of another class both
    // come out of the cast as null and are reported below.
    const int heroIndex = _missionProgressModel ? static_cast<int>(_missionProgressModel->HeroType) : -1;
    _playerSettings = dynamic_cast<Player::PlayerSettingsModel*>(root->GetPlayerSettings(heroIndex));
    if (!_playerSettings)
        Runtime::Log::Error("GameController: the global data root has no hero settings for hero " +
                            std::to_string(heroIndex) + "; the hero is not spawned");
}

// Leaves _gameModeController unset when there is no mission model, no creater or no known type, so
// users of the mode have to test for it.
void GameController::CreateMode() {
    if (!_missionProgressModel || !_gameModeCreater)
        return;
    if (!IsKnownMissionType(_missionProgressModel->MissionType)) {
        Runtime::Log::Error("GameController: mission type " +
                            std::to_string(static_cast<std::int32_t>(_missionProgressModel->MissionType)) +
                            " has no mode; the mission runs without one");
        return;
    }
    // The info lives on this stack frame: a mode may take the pointers out of it but must not keep
    // its address.
    GameModes::CreateModeInfo info(this, _missionProgressModel, _metagameData, _inventory, _gameProgressModel,
                                   _gameTournamentModel, &_gameModifiers, _guiController.Get());
    _gameModeController = _gameModeCreater->CreateMode(&info);
}

// Applies to story missions; for other types _dialogID is left alone, and an empty one makes
// PlayStart skip the dialog. If several rows share the mission's ID, the first one counts.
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

// The order of the tests sets the priority. The StopAdvertising buff rules out adverts even for
// raids; without it a raid qualifies at once and a tournament only if it is endless. Type 8 with
// MissionEndless false therefore gives false, as does a story mission.
bool GameController::ComputeNeedShowInterstitialAds() const {
    if (!_missionProgressModel)
        return false;
    if (HasGameBuff(Metagame::MetagameTablesData::GameBuffType::StopAdvertising))
        return false;
    if (_missionProgressModel->MissionType == MissionType::Raid)
        return true;
    return IsTournamentMode() && _missionProgressModel->MissionTournamentModel.MissionEndless;
}

// Ties a spawned hero to the statistics, the HUD events and the player helper. The spawn point
// calls it, by way of the action added in Awake.
void GameController::OnPlayerSpawned(Player::Player& player) {
    _addMiniMapObjectAction.Raise(&player);
    player.SetGameStatistics(&_playerStatistics);
    // The hero and the helper keep the lambdas below, so these go through a reference that turns
    // null with the controller instead of holding a bare pointer.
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
    // The helper gets the models as they are at this moment, so TakeGlobalData must have run for
    // them to be set.
    _playerHelper.SetUp(player, {_inventory, _metagameData, _missionProgressModel, IsTournamentMode()},
                        _guiController.Get(), _abilityFactory.get(), *this, std::move(refreshHelperInfo));
    _playerSpawned = true;
}

// Both Start and the loading window's callback can arrive here. The flag is raised before the
// coroutine begins, so a second call does nothing.
void GameController::StartPlay() {
    if (_playStarted)
        return;
    _playStarted = true;
    StartCoroutine(PlayStart());
}

// Spreads the start of play over frames: first the story dialog if one is due, then the level's
// music and ambience. Each use of the tables is preceded by a wait that lasts as long as they are
// null.
Engine::Routine GameController::PlayStart() {
    // Without a progress model this answers false, so a dialog counts as not yet seen.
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
        // The callback writes to a local through a reference. That holds because the coroutine's
        // frame, and story with it, lives on while the load is awaited.
        co_await Metagame::MetagameTablesData::MetagameData::LoadAssetAsyncFromAssetBandle<Engine::TextAsset>(
            AssetBundles::AssetBundleUtils::GetStoryDialogAssetBundle(),
            AssetBundles::AssetBundleUtils::StoryDialogAssetName(_dialogID),
            [&story](Engine::TextAsset* asset) { story = asset; });
        if (!story) {
            Runtime::Log::Error("GameController: the story dialog '" + _dialogID +
                                "' is not in the package \"story_dialogs\"; the mission starts without it");
        } else if (Player::IGUIController* gui = _guiController.Get()) {
            // The dialog's callbacks capture this copy and other values rather than the
            // controller, so they do not depend on its lifetime.
            Engine::ObjectRef<Data::GlobalData> root = _globalData;
            // The call is not awaited: the coroutine goes on to mark loading as finished and to
            // start the music, even if the dialog is still open.
            gui->InitStoryDialog(
                story,
                [root](const std::string& name, std::int32_t value) {
                    if (Data::GlobalData* data = root.Get())
                        data->SetStorylineValue(name, value);
                },
                [root](const std::string& name) {
                    Data::GlobalData* data = root.Get();
                    // Without the root a story variable reads as 0.
                    return data ? data->GetStorylineValue(name) : 0;
                },
                [progress = _gameProgressModel, id = _dialogID] {
                    // Adds the ID to the list that completed searches, so a later start of the
                    // same mission skips the dialog.
                    if (progress)
                        progress->StorylineDialogCompleted.push_back(id);
                },
                [handed = _questStatistics, root] {
                    if (Metagame::Quests::IQuestStatistics* quests = QuestStatisticsOf(handed, root.Get()))
                        quests->IncrementSimpleQuestCounter(
                            Metagame::MetagameTablesData::Quests::QuestType::ChooseStoryDialog, 1);
                });
        }
    }
    // From here IsGameLoadingStateFinish answers true, which can be before the music has started.
    _loadingFinish = true;

    // Needed in addition to the wait above, which is skipped when no dialog is due.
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
    // The returned action holds a bare pointer to the controller, so it must not be called after
    // the controller is destroyed.
    return [this](UI::Elements::IMinimapObject* object) { _addMiniMapObjectAction.Raise(object); };
}

Metagame::HeroType GameController::GetHeroType() {
    return missionHeroType();
}

// Falls back to Alesha when no mission model has been taken, so callers get a valid hero type in
// any case.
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
    // Type 6 gives true, 7 and 13 give false, and 14 gives true again.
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

// The answer is the same for each step asked about, as it depends on PlayStart's progress alone.
bool GameController::IsGameLoadingStateFinish(Metagame::StartStepState) const {
    return _loadingFinish;
}

// A completed tutorial counts each step as finished, even one that is not in the list. Without the
// root or the progress model no step counts as finished.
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

// Gives no info while there is no hero. The callback added to the hero's info hides the visual HUD
// and holds just the HUD reference, so it works without the controller.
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
    // The pools are made in Awake; before that the result is null, which callers must expect.
    return _projectilePools ? _projectilePools->SpawnProjectile(projectileProto) : nullptr;
}

void GameController::DesroyProjectile(Projectiles::Projectile* projectile) {
    if (_projectilePools)
        _projectilePools->DesroyProjectile(projectile);
}

// Listeners and the HUD.

GameController::MissAttackAction GameController::GetMissAttackAction() {
    // Lets others report a miss without knowing who listens: the action leads to MissEnemyAction,
    // which raises the listeners, the HUD's message among them. It is bound to this controller and
    // must not outlive it.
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

// Without a HUD the result is false and useAction is dropped without being run.
bool GameController::EnableBombAmmingAction(bool enable, BombUseAction useAction) {
    Player::IGUIController* gui = _guiController.Get();
    return gui && gui->EnableBombAimming(enable, std::move(useAction));
}

// Rewards.

MissionRewardFlights::Context GameController::RewardContext() {
    // Filled anew for each reward, so a flight works with the HUD, hero and mission of that
    // moment. The pointers in it are borrowed, one of them to an event inside this controller.
    MissionRewardFlights::Context context;
    context.owner = this;
    context.gui = _guiController.Get();
    context.mission = _missionProgressModel;
    context.refreshRewardEvent = &_refreshRewardEvent;
    context.heroSettings = _playerSettings;
    Player::Player* hero = _currentPlayer.Get();
    // Before the hero exists, or after it is gone, the phrase appears at the controller's own
    // position.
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

// Counts the altar even if it brings no action. The action waits for the raise near the end of
// Start, so altars have to register before that.
void GameController::RegistrationAltar(Runtime::Delegate<void()> init) {
    ++_totalCountSuperAttackAltar;
    if (init)
        _initAction += init;
}

// The charge is given when the HUD's reward effect calls back, not at once. Without a HUD there is
// neither a charge nor a call of effectAction; if the controller goes during the effect,
// effectAction still runs.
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

// The charge and the statistics change together, so a pick without a hero is not counted.
void GameController::ChangeSuperAttackCount() {
    Player::Player* hero = _currentPlayer.Get();
    if (!hero)
        return;
    hero->ChangeSuperAttackCount(1);
    ++_playerStatistics.PickSuperAttackCount;
}

// Works like the altar's reward: the helper's count changes when the HUD's effect calls back, and
// nothing happens without a HUD.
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

// Works from the current models and not from the helper set up at the spawn, so it can be asked
// before there is a hero.
Metagame::MetagameTablesData::InventoryItems::InventoryItem* GameController::GetPlayerHelperItem() {
    return MissionPlayerHelper::GetPlayerHelperItem(
        {_inventory, _metagameData, _missionProgressModel, IsTournamentMode()});
}

// Music.

void GameController::PlayBossMusic(const std::string& musicId) {
    if (Data::IMusicManager* music = _globalData ? _globalData->GetMusicManager() : nullptr)
        music->Play(musicId);
}

// Ends the boss track by playing the level's own music again. If the music manager or the level's
// row is missing, nothing is called and the current track goes on.
void GameController::StopBossMusic() {
    Data::IMusicManager* music = _globalData ? _globalData->GetMusicManager() : nullptr;
    if (const Metagame::MetagameTablesData::LevelData* level = MissionLevelRow(); music && level)
        music->Play(level->MusicSoundModelName());
}

// Finds the first row with the mission's level ID, or null. The pointer leads into the table's own
// Levels list, so it is valid as long as that list is not changed and should not be kept.
const Metagame::MetagameTablesData::LevelData* GameController::MissionLevelRow() const {
    if (!_metagameData || !_missionProgressModel)
        return nullptr;
    const auto& levels = _metagameData->Levels;
    const auto level = std::find_if(levels.begin(), levels.end(),
                                    [this](const auto& row) { return row.ID() == _missionProgressModel->LevelID; });
    return level == levels.end() ? nullptr : &*level;
}

// A yes from the statistics can still be turned down by the StopAdvertising buff, a tournament or
// an endless mission, so a counted call may well return false.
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

// Statistics handed to the controller win over the root's; null means that neither exists.
Statistics::IEmeraldOfferStatistics* GameController::emeraldOfferStatistics() const {
    if (_emeraldOfferStatistics)
        return _emeraldOfferStatistics;
    Data::GlobalData* root = _globalData.Get();
    return root ? root->GetEmeraldOfferStatistics() : nullptr;
}

// The end of the mission is the finish flow's.

void GameController::PreMissionFinish() {
    // Also reached through the callback that Start gives to the level finish.
    _finishFlow.PreMissionFinish();
}

void GameController::RefreshChests() {
    _finishFlow.RefreshChests();
}

void GameController::FillPlayerStatistics() {
    _finishFlow.FillPlayerStatistics();
}

void GameController::MissionFinishToMapScreen() {
    _finishFlow.MissionFinishToMapScreen();
}

void GameController::MissionFinishToTown() {
    _finishFlow.MissionFinishToTown();
}

void GameController::MissionFinishTournamentToMap() {
    _finishFlow.MissionFinishTournamentToMap();
}

void GameController::MissionFinishToStore() {
    _finishFlow.MissionFinishToStore();
}

void GameController::MissionFail() {
    _finishFlow.MissionFail();
}

void GameController::MissionExit() {
    _finishFlow.MissionExit();
}

void GameController::MissionFinish() {
    _finishFlow.MissionFinish();
}

Halvo::Core::Asyncs::Promise<GameController::DialogResult> GameController::ShowMissionExitDialog() {
    return _finishFlow.ShowMissionExitDialog();
}

void GameController::ChangeAdaptiveModifier(bool win, std::int32_t usedHealCount) {
    _finishFlow.ChangeAdaptiveModifier(win, usedHealCount);
}

void GameController::SendMissionCompleteToAnalytics(Data::MissionCompleteType missionCompleteType) {
    _finishFlow.SendMissionCompleteToAnalytics(missionCompleteType);
}

void GameController::ChangeScene(NavigationMapType navigationMapType) {
    _finishFlow.ChangeScene(navigationMapType);
}

} // namespace Game
