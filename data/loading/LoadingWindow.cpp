/*
 * Switches between scenes behind a loading screen and decides, at the first start, whether the
 * player goes to the map or into the first story mission. The requests end in LoadScene, which
 * refuses them while _switching is set and otherwise starts RunSwitch; that one awaits
 * LoadSceneAdditiveAsync and turns its exceptions into a log line and a closed screen. These steps
 * are coroutines that can outlive the window, so they hold an ObjectRef to it and test it after
 * waiting. StartStoryMission fills the mission record before it calls LoadScene, because
 * SendMissionStart reads the record there.
 */
#include "data/loading/LoadingWindow.h"

#include "data/root/TarvexAnalyticsHelper.h"

#include "data/analytics/TarvexAnalytics.h"
#include "data/models/ItemType.h"
#include "data/models/PayingPlayerType.h"
#include "data/models/TutorialStepType.h"
#include "data/tables/MissionType.h"
#include "services/analytics/HalvoAnalytics.h"

#include "core/asyncs/TaskExtension.h"
#include "core/scenes/LoadSceneArgs.h"
#include "core/scenes/SceneManagerProxy.h"
#include "core/time/GameDateTime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>

namespace Data {

namespace {

using Metagame::MetagameTablesData::ItemType;

constexpr int SwitchPauseMilliseconds = 100;
// Waited between making the new scene active and running its finish action, with the cover still
// up.
constexpr int ActivatePauseMilliseconds = 1000;
// Compared with <=, so a mission start is reported with 0 to 5 finished story missions and no
// longer from 6.
constexpr std::size_t TutorialMissionsReported = 5;

std::string Name(std::string_view name) {
    return std::string(name);
}

} // namespace

// Searches on every call instead of keeping a static pointer, so a destroyed window leaves nothing
// stale behind; the first match in scene order wins.
LoadingWindow* LoadingWindow::instance() {
    for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i)
        for (Engine::SceneObject* root : Engine::SceneManager::GetSceneAt(i).GetRootGameObjects())
            if (auto* window = root->GetComponentInChildren<LoadingWindow>(true))
                return window;
    return nullptr;
}

void LoadingWindow::Awake() {
    _sceneLoaded = Engine::SceneManager::sceneLoaded().Connect(
        [this](Engine::Scene scene, Engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
    // The seed is the milliseconds since start-up: 12.5 s gives 12500. The cast goes through a
    // signed 64-bit integer because converting a floating value too large for 32 bits directly is
    // undefined, while narrowing the integer simply wraps.
    Runtime::Random::Shared().InitState(
        static_cast<std::uint32_t>(static_cast<std::int64_t>(Engine::Time::realtimeSinceStartup() * 1000.0)));
    Engine::Time::SetTargetFrameRate(300);
}

void LoadingWindow::Start() {
    if (GlobalData* data = globalData()) {
        // The cloud host keeps this callback and may call it after the window is gone, so it holds
        // a checked reference instead of this.
        const Engine::ObjectRef<LoadingWindow> self(this);
        data->cloudHost().reloadMap = [self] {
            if (self)
                self->CheckAssetBandlesAndLoadMap();
        };
    }
    ShowLook();
    WriteVersion();
    LoadWithCloud();
}

// Makes a switch that is still waiting stop at its next check, and drops the subscription because
// its handler captures this.
void LoadingWindow::OnDestroy() {
    _loadingFinished = true;
    _sceneLoaded.Reset();
}

// The reference set in the scene wins, then the shared instance. Both can be missing, so callers
// test the result for null.
GlobalData* LoadingWindow::globalData() const {
    return _globalData ? _globalData.Get() : GlobalData::instance();
}

std::string LoadingWindow::mapScenePath() const {
    return _startSceneConfig ? _startSceneConfig->mapScene().ScenePath() : std::string();
}

std::string LoadingWindow::startScenePath() const {
    return _startSceneConfig ? _startSceneConfig->startScene().ScenePath() : std::string();
}

// The period is half-open: from 10:00 to 12:00, the moment 10:00 belongs to it and 12:00 does not.
// If either limit does not parse, the look is off.
bool LoadingWindow::IsAdsLoading() const {
    const auto from = Runtime::DateTime::TryParse(_adsLoadingDateFrom);
    const auto to = Runtime::DateTime::TryParse(_adsLoadingDateTo);
    if (!from || !to)
        return false;
    const std::int64_t now = Runtime::DateTime::Now().Ticks();
    return from->Ticks() <= now && now < to->Ticks();
}

void LoadingWindow::ShowLook() {
    const bool ads = IsAdsLoading();
    for (const auto& part : _baseLoading)
        if (part)
            part->sceneObject().SetActive(!ads);
    for (const auto& part : _adsLoading)
        if (part)
            part->sceneObject().SetActive(ads);
}

void LoadingWindow::WriteVersion() {
    if (_versionText && _buildInfo)
        _versionText->SetText(
            Runtime::Format(_versionFormat, _buildInfo->major, _buildInfo->minor, _buildInfo->internalBuildIndex));
}

void LoadingWindow::InitGlobalData() {
    GlobalData* data = globalData();
    if (!data) {
        Runtime::Log::Error("LoadingWindow: no global data root in the loading scene");
        return;
    }
    if (!data->InitedBaseData)
        data->InitBaseData();
}

// The start scene being active marks the first start. With another scene active, the window just
// makes sure the data is initialised and leaves that scene running. The decision comes last
// because it reads the progress that the initialisation prepares.
void LoadingWindow::LoadWithCloud() {
    if (Engine::SceneManager::GetActiveScene().path() == startScenePath()) {
        OpeningTransition();
        InitGlobalData();
        FirstLoadDecision();
    } else {
        InitGlobalData();
    }
}

// Like OpenScreen, but it puts the animator straight into the transition state. The switch that
// follows calls OpenScreen again and raises the activator a second time, so listeners must accept
// a repeated true.
void LoadingWindow::OpeningTransition() {
    _activator.Raise(true);
    if (_slider)
        _slider->SetValue(0.0f);
    SetCameraEnabled(true);
    if (_visibleAnimator)
        _visibleAnimator->SetTransitionState();
}

void LoadingWindow::FirstLoadDecision() {
    GlobalData* data = globalData();
    Metagame::GameProgressModel* progress = data ? data->GetGameProgress() : nullptr;
    // A missing progress model counts as a new player, the same as an empty mission list; a single
    // finished story mission is enough for the map.
    if (progress && !progress->StorylineFinishedMissions.empty()) {
        CheckAssetBandlesAndLoadMap();
        return;
    }
    // Equipped before the mission starts because SendMissionStart reports the equipped bomb and
    // potion.
    if (auto* inventory = data ? data->GetInventory() : nullptr) {
        inventory->AutoEquip(ItemType::BombItem);
        inventory->AutoEquip(ItemType::PotionItem);
    }
    TarvexAnalyticsHelper::SendStepTutorialToAnalytics(Metagame::TutorialStepType::Step_first_launch);
    StartStoryMission(_firstMissionID);
}

void LoadingWindow::SetCameraEnabled(bool value) {
    if (_loadingCamera)
        _loadingCamera->SetEnabled(value);
}

void LoadingWindow::LoadMap() {
    LoadScene(mapScenePath(), false, false, false);
}

void LoadingWindow::CheckAssetBandlesAndLoadMap() {
    const bool loaded = _downloadController && _downloadController->IsLoadedAssetBundles();
    GlobalData* data = globalData();
    // Without a download controller loaded is false, so need can come out true; the switch then
    // still skips the download because it tests the controller again.
    const bool need = !loaded && data && data->NeedLoadAssetBandles();
    LoadScene(mapScenePath(), false, false, need);
}

void LoadingWindow::ReloadMap() {
    // The listener is moved out first: OnSceneLoaded may have put it under the map's camera, and
    // it would go with the map.
    MoveListenerUnder(musicTransform());
    const Engine::ObjectRef<LoadingWindow> self(this);
    auto unload = Utils::SceneManagerProxy::defaultInstance().UnloadAsync(mapScenePath());
    // The lambda takes the task and the reference as parameters, not captures: parameters are
    // copied into the coroutine frame, while captures would live in the temporary lambda, which is
    // destroyed at the end of this statement, when the unload may still be running.
    Halvo::Core::TaskExtension::Forget(
        [](Engine::Task<> unloaded, Engine::ObjectRef<LoadingWindow> window) -> Engine::Task<> {
            co_await unloaded;
            if (window)
                window->LoadMap();
        }(unload, self));
}

void LoadingWindow::StartStoryMission(const std::string& missionID) {
    GlobalData* data = globalData();
    if (!data)
        return;
    auto* tables = data->GetMetagameData();
    // The rows themselves, not a copy: the reward's gold function keeps pointing at its mission row.
    const Metagame::MetagameTablesData::StorylineMissionData* mission = nullptr;
    if (tables)
        for (const auto& row : tables->StorylineMissions)
            if (row.ID() == missionID) {
                mission = &row;
                break;
            }
    if (!mission) {
        Runtime::Log::Error("LoadingWindow: no story mission '" + missionID + "'; the map opens instead");
        LoadScene(mapScenePath(), false, false, false);
        return;
    }
    const auto* rewardRow = tables->GetRewardData(mission->RewardIndex());
    // The tables outlive every mission, so the reward shares the row without owning it.
    std::shared_ptr<const Metagame::MetagameTablesData::RewardData> reward(std::shared_ptr<void>(), rewardRow);
    auto rewardInfo =
        std::make_shared<Game::RewardInfo>([mission] { return mission->GetRewardGold(); }, mission->RewardExp(), reward,
                                           [] { return true; }, Metagame::Price());
    const auto* level = tables->GetLevelData(mission->LevelIndex());
    // SendMissionStart picks the record in the same order, so both use one object. The three gold
    // counters are reset because the record is reused, and gold from an earlier mission would
    // otherwise count for this one.
    if (Game::MissionProgressModel* record = _missionProgress ? _missionProgress.Get() : data->GetGameSettings()) {
        record->MissionID = mission->ID();
        record->LevelID = level ? level->ID() : std::string();
        record->MissionType = Metagame::MissionType::Story;
        record->HeroType = mission->Hero();
        record->PlayerHelperChargeCount = mission->PlayerHelperChargeCount();
        record->MissionRewardModel.ChestItemID = rewardInfo->GetChestID();
        record->MissionRewardModel.ChestCount = rewardInfo->GetChestCount();
        record->MissionRewardModel.GoldDestructible = 0;
        record->MissionRewardModel.GoldEnemy = 0;
        record->MissionRewardModel.GoldBag = 0;
        record->MissionRewardModel.RewardInfo = rewardInfo;
    }
    LoadScene(level ? level->Path() : std::string(), true, false, false);
    const auto* progress = data->GetGameProgress();
    if (progress && progress->StorylineFinishedMissions.size() <= TutorialMissionsReported)
        Halvo::Analytics::HalvoAnalytics::facade()
            .Report(Name(TarvexAnalytics::TutorialEndStepEvent))
            ->AddParam(TarvexAnalytics::ItemCountParam, "")
            .AddParam(TarvexAnalytics::ItemIDParam, Runtime::Format("Step_start_mission_{0}", mission->ID()))
            .AddParam(TarvexAnalytics::VersionParam, TarvexAnalytics::AnalyticsVersion);
}

void LoadingWindow::LoadScene(const std::string& newScene, bool sendAnalytics, bool restart, bool needLoadAssetBubles) {
    Runtime::Log::Info("LoadingWindow step5 " + newScene);
    // Tested before the report, so a refused request does not count as a mission start.
    if (_switching) {
        Runtime::Log::Warning("LoadingWindow: a switch to '" + newScene + "' was asked while one runs; refused");
        return;
    }
    if (sendAnalytics)
        SendMissionStart(restart);
    Halvo::Core::TaskExtension::Forget(RunSwitch(newScene, needLoadAssetBubles));
    Runtime::Log::Info("LoadingWindow step6");
}

// Wraps the switch so that _switching is cleared on success and on failure alike; left set, it
// would make LoadScene refuse every later request. The path is taken by value because the
// coroutine can outlive the caller's string.
Engine::Task<> LoadingWindow::RunSwitch(std::string newScene, bool needLoadAssetBubles) {
    const Engine::ObjectRef<LoadingWindow> self(this);
    _switching = true;
    try {
        auto switched = LoadSceneAdditiveAsync(std::move(newScene), needLoadAssetBubles);
        co_await switched;
    } catch (const std::exception& e) {
        Runtime::Log::Error(std::string("LoadingWindow: the scene switch failed: ") + e.what());
        // The cover must come down after a failure too, or the player would stay behind it.
        // CloseScreen hides without waiting, which suits a catch handler, where co_await is not
        // allowed.
        if (self)
            CloseScreen();
    }
    if (self)
        _switching = false;
}

void LoadingWindow::OpenScreen() {
    _activator.Raise(true);
    if (_slider)
        _slider->SetValue(0.0f);
    SetCameraEnabled(true);
}

void LoadingWindow::CloseScreen() {
    if (_visibleAnimator)
        _visibleAnimator->SetVisible(false);
    SetCameraEnabled(false);
    _activator.Raise(false);
}

Engine::Task<> LoadingWindow::LoadSceneAdditiveAsync(std::string newScene, bool needLoadAssetBubles) {
    const Engine::ObjectRef<LoadingWindow> self(this);
    // The reference is tested first, so the member is read only while the window exists. Returning
    // early skips the later steps, which work on members.
    const auto destroyed = [&] { return !self || _loadingFinished; };
    _loadingFinished = false;
    OpenScreen();
    if (_visibleAnimator) {
        auto shown = _visibleAnimator->SetVisibleAsync(true);
        co_await shown;
    }
    if (destroyed())
        co_return;

    if (needLoadAssetBubles && _downloadController) {
        // Asked once: the question comes back after every failed download until one completes or the player
        // declines, and then the switch goes on with the shipped content.
        auto reload = _downloadController->ReloadAssetBundles();
        const auto answer = co_await reload;
        if (destroyed())
            co_return;
        if (answer != DownloadController::DialogResult::Ok)
            Runtime::Log::Warning("LoadingWindow: the content download was declined; the map opens without it");
    }

    auto pause = Engine::Task<>::Delay(SwitchPauseMilliseconds);
    co_await pause;
    if (destroyed())
        co_return;

    MoveListenerUnder(musicTransform());
    if (_musicManager) {
        GlobalData* data = globalData();
        auto* tables = data ? data->GetMetagameData() : nullptr;
        _musicManager->Play(tables ? tables->GetSettingStringParametr("LoadSoundModelName").value_or("") : "");
    }

    const Engine::Scene noted = Engine::SceneManager::GetActiveScene();
    // Only the map waits for the cloud save; a level starts without it. A failed synchronisation
    // is caught here instead of in RunSwitch, so the map still opens with the data at hand.
    if (newScene == mapScenePath()) {
        Runtime::Log::Info("LoadingWindow: synchronising the cloud save");
        SetStatus(_cloudStatus);
        if (GlobalData* data = globalData()) {
            auto cloud = data->StartCloudAsync();
            try {
                co_await cloud;
            } catch (const std::exception& e) {
                Runtime::Log::Error(std::string("LoadingWindow: the cloud save did not synchronise: ") + e.what());
            }
        }
        if (destroyed())
            co_return;
        SetStatus(_loadingStatus);
    }

    auto& scenes = Utils::SceneManagerProxy::defaultInstance();
    // The start scene stays loaded, so a switch out of it unloads nothing. Going from a level to
    // the map unloads the level before the map starts loading, so the two are not held in memory
    // together.
    if (noted.isLoaded() && noted.path() != startScenePath()) {
        auto unload = scenes.UnloadAsync(Engine::SceneManager::GetActiveScene().path());
        co_await unload;
        if (destroyed())
            co_return;
    }

    Utils::LoadSceneArgs args(newScene, Engine::LoadSceneMode::Additive);
    args.progress = [self](float progress) {
        if (self)
            self->ReportProgress(progress);
    };
    auto load = scenes.LoadAsync(std::move(args));
    _activeScene = co_await load;
    if (destroyed())
        co_return;
    // Active at once: what the new scene makes while it settles (the hero, its enemies) belongs to it, not to the
    // loading scene, and goes with it.
    Engine::SceneManager::SetActiveScene(_activeScene);

    auto settle = Engine::Task<>::Delay(ActivatePauseMilliseconds);
    co_await settle;
    if (destroyed())
        co_return;

    if (_finishLoadingAction) {
        // Emptied before the call, so an action runs for one switch only, and a new action set
        // from inside it is not wiped afterwards.
        auto finish = std::exchange(_finishLoadingAction, nullptr);
        finish();
    } else {
        Runtime::Log::Warning("LoadingWindow: the scene '" + newScene + "' set no finish action");
    }

    if (_slider)
        _slider->SetValue(1.0f);
    // The camera and the activator stay on until the hide has ended, so the cover is not cut off
    // halfway.
    if (_visibleAnimator) {
        auto hidden = _visibleAnimator->SetVisibleAsync(false);
        co_await hidden;
        if (destroyed())
            co_return;
    }
    SetCameraEnabled(false);
    _activator.Raise(false);
    if (GlobalData* data = globalData())
        data->SendLoadingAnalytics();
}

void LoadingWindow::ReportProgress(float progress) {
    if (_slider)
        _slider->SetValue(std::clamp(progress, 0.0f, 1.0f));
}

void LoadingWindow::SetStatus(const std::string& term) {
    if (_loadingStatusText)
        _loadingStatusText->SetTerm(term);
}

void LoadingWindow::MoveListenerUnder(Engine::Transform* parent) {
    if (_audioListener && parent)
        _audioListener->transform().SetParent(parent, false);
}

Engine::Transform* LoadingWindow::musicTransform() const {
    // The interface does not say whether the player is a component, so a cross-cast finds out. A
    // missing player or one of another kind gives null, and MoveListenerUnder then leaves the
    // listener where it is.
    auto* component = dynamic_cast<Engine::Component*>(_musicManager.Get());
    return component ? &component->transform() : nullptr;
}

// Records the scene for every mode but moves the listener for additive loads only. Without a main
// camera the listener stays where it was.
void LoadingWindow::OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode mode) {
    _activeScene = scene;
    if (mode != Engine::LoadSceneMode::Additive)
        return;
    if (auto* camera = Engine::Render::Camera::main())
        MoveListenerUnder(&camera->transform());
}

void LoadingWindow::SendMissionStart(bool restart) {
    GlobalData* data = globalData();
    Game::MissionProgressModel* record =
        _missionProgress ? _missionProgress.Get() : (data ? data->GetGameSettings() : nullptr);
    auto* inventory = data ? data->GetInventory() : nullptr;
    auto* tables = data ? data->GetMetagameData() : nullptr;
    if (!record || !inventory || !tables) {
        Runtime::Log::Error("LoadingWindow: no mission record, inventory or tables; no mission start is reported");
        return;
    }
    const Metagame::MetagameTablesData::InventoryItems::InventoryItem* bomb = nullptr;
    const Metagame::MetagameTablesData::InventoryItems::InventoryItem* potion = nullptr;
    // The first equipped bomb and the first equipped potion win; later ones are passed over. An
    // item without a table row has no known type and is skipped.
    for (const auto& item : inventory->Items()) {
        if (!item || !item->Equiped())
            continue;
        const auto* gameItem = tables->GetGameItem(item->ID());
        if (!gameItem)
            continue;
        if (!bomb && gameItem->GetItemType() == ItemType::BombItem)
            bomb = item.get();
        if (!potion && gameItem->GetItemType() == ItemType::PotionItem)
            potion = item.get();
    }
    // The player's level is kept as the count of an inventory item: a count of 7 means level 7.
    const auto* level = inventory->GetItemByCurrencyType(Metagame::CurrencyType::PlayerLevel);
    const auto& reward = record->MissionRewardModel.RewardInfo;
    // The data root needs no further test here, since inventory and tables are null without it.
    auto* progress = data->GetGameProgress();
    // Measured in days with a fraction: 36 hours give 1.5.
    const float playTime =
        progress ? static_cast<float>(
                       (Halvo::Core::TimeUtils::GameDateTime::Now() - progress->startedGameTime()).TotalDays())
                 : 0.0f;
    const auto* store = data->GetStoreStatisticsModel();
    // Stays -1 when no tournament row has the record's tournament mission ID.
    std::int32_t difficulty = -1;
    for (const auto& row : tables->GameTournamentMissions)
        if (row.Id() == record->MissionTournamentModel.MissionID) {
            difficulty = row.Difficulty();
            break;
        }

    Halvo::Analytics::HalvoAnalytics::facade()
        .Report(Name(TarvexAnalytics::MissionStartEvent))
        ->AddParam(TarvexAnalytics::MissionIDParam, record->MissionID)
        .AddParam(TarvexAnalytics::MissionTypeParam, Runtime::EnumName(record->MissionType))
        .AddParam(TarvexAnalytics::PlayerLevelParam, level ? level->Count() : 0)
        .AddParam(TarvexAnalytics::PotionTypeParam, potion ? potion->ID() : std::string())
        .AddParam(TarvexAnalytics::PotionCountParam, potion ? potion->Count() : 0)
        .AddParam(Metagame::MetagameTablesData::MetagameData::MaxHealCountInBattle, tables->GetMaxPotionCount())
        .AddParam(TarvexAnalytics::BombTypeParam, bomb ? bomb->ID() : std::string())
        .AddParam(TarvexAnalytics::BombCountParam, bomb ? bomb->Count() : 0)
        .AddParam(Metagame::MetagameTablesData::MetagameData::MaxBombCountInBattle, tables->GetMaxBombCount())
        .AddParam(TarvexAnalytics::MissionWhitChestCountParam, reward ? reward->GetChestCount() : 0)
        .AddParam(TarvexAnalytics::MissionWhitChestItemIDParam, reward ? reward->GetChestID() : std::string())
        .AddParam(TarvexAnalytics::RestartParam, restart ? 1 : 0)
        .AddParam(TarvexAnalytics::PlayTimeParam, playTime)
        .AddParam(TarvexAnalytics::PayingPlyerTypeParam,
                  Runtime::EnumName(store ? store->GetPayingPlayerType() : Metagame::PayingPlayerType::Free))
        .AddParam(TarvexAnalytics::ModifiersIDParam, record->MissionTournamentModel.ModeModifiersID)
        .AddParam(TarvexAnalytics::DifficultyParam, difficulty)
        .AddParam(TarvexAnalytics::VersionParam, TarvexAnalytics::AnalyticsVersion);
}

} // namespace Data
