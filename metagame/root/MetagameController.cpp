#include "metagame/root/MetagameController.h"

#include "data/analytics/TarvexAnalytics.h"
#include "data/global/IMusicManager.h"
#include "data/global/MissionProgressModel.h"
#include "data/inventory/Inventory.h"
#include "data/loading/LoadingWindow.h"
#include "data/models/CurrencyType.h"
#include "data/models/GameProgressModel.h"
#include "data/root/GlobalData.h"
#include "data/tables/MetagameData.h"
#include "data/tables/MetagameDataUtils.h"
#include "data/views/UnlockContentInfo.h"
#include "services/analytics/HalvoAnalytics.h"
#include "ui/map/StorylineUIController.h"
#include "ui/metagame/MetaGameUIController.h"
#include "ui/metagame/SwitchCurrencyInfo.h"

#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <string>

namespace Metagame {

namespace {

// Story starts are reported while at most this many story missions are finished.
constexpr std::size_t StartMissionsReported = 10;

} // namespace

void MetagameController::Awake() {
    _globalData = Data::GlobalData::instance();
    _loadingWindow = Data::LoadingWindow::instance();
    if (auto* window = _loadingWindow.Get()) {
        Engine::ObjectRef<MetagameController> self(this);
        window->SetFinishLoadingAction([self] {
            if (auto* root = self.Get())
                root->MapStart();
        });
    }
    RegisterEntityRefreshers();
}

void MetagameController::RegisterEntityRefreshers() {
    // The mining buildings' unlocks join once the buildings controller exists.
    _entityRefreshers[EntityType::RaidsUnlock] = [this](bool unlock) { _raidControllerUnlocked = unlock; };
    _entityRefreshers[EntityType::QuestUnlock] = [this](bool unlock) { _questControllerUnlocked = unlock; };
    _entityRefreshers[EntityType::SubscriptionsUnlock] = [this](bool unlock) {
        _subscriptionsControllerUnlocked = unlock;
    };
    _entityRefreshers[EntityType::GameTournamentUnlock] = [this](bool unlock) {
        _gameTournamentControllerUnlocked = unlock;
    };
}

void MetagameController::Start() {
    if (!_globalData)
        _globalData = Data::GlobalData::instance();
    Data::GlobalData* globalData = _globalData.Get();
    if (!globalData) {
        Runtime::Log::Warning("MetagameController: no global data root; the map stays inert");
        return;
    }
    if (!globalData->InitedBaseData)
        globalData->InitBaseData();
    _metagameData = globalData->GetMetagameData();
    if (globalData->NeedInitContent()) {
        globalData->InitContent();
        _metagameData = globalData->GetMetagameData();
    }
    _inventory = globalData->GetInventory();
    _gameProgress = globalData->GetGameProgress();
    // The first frame evaluates the content unlocks.
    if (_gameProgress)
        _gameProgress->Init();
    _missionProgress = globalData->GetGameSettings();
    if (auto* ui = _metagameUIController.Get())
        ui->SetEntityForceRefresher([this](EntityType entityType) { EntityForceRefresher(entityType); });
    _dataInited = true;
    // The first frame initialises the inventory for this scene and queues every entry's redraw; cleared before the
    // saved window waits for that queue.
    if (_inventory)
        _inventory->IsInited = false;
    const Data::MapScreenState state = globalData->MapScreenState;
    if (state != Data::MapScreenState::Unknown && state != Data::MapScreenState::Raids)
        StartCoroutine(OpenWindowByType(state, Data::FromScreen::FromGame));
    ListenToOpenBattleWindow();
    if (!_loadingWindow) {
        _loadingWindow = Data::LoadingWindow::instance();
        MapStart();
    }
}

void MetagameController::Update() {
    auto* ui = _metagameUIController.Get();
    Data::GlobalData* globalData = _globalData.Get();
    if (!ui || !globalData || !_dataInited)
        return;
    if (!_storylineController && ui->IsScrollPositionInited()) {
        if (_inventory && _inventory->GetItemByCurrencyType(CurrencyType::PlayerLevel))
            CreateStorylineController();
        if (globalData->MapScreenState == Data::MapScreenState::Raids)
            ui->SetScrollToRaidsBattle();
        else
            ui->SetScrollToStorylineBattle();
    }
    RefreshInventory();
    UnlockContent();
}

void MetagameController::RefreshInventory() {
    Data::GlobalData* globalData = _globalData.Get();
    if (!_inventory || !globalData)
        return;
    if (_inventory->IsInited) {
        _inventory->RefreshItems();
        return;
    }
    auto* upgrades = globalData->GetUpgradeStatisticsModel();
    auto* storyline = globalData->GetStorylineStatisticsModel();
    auto* research = globalData->GetResearchModel();
    if (!_gameProgress || !_metagameData || !upgrades || !storyline || !research)
        return;
    _inventory->Initialization(*_gameProgress, *_metagameData, *upgrades, *storyline, *research, nullptr);
    std::vector<MetagameTablesData::InventoryItems::InventoryItem*> entries;
    for (const auto& entry : _inventory->Items())
        entries.push_back(entry.get());
    _inventory->SetModified(entries);
}

void MetagameController::UnlockContent() {
    if (!_gameProgress || !_gameProgress->CheckDirty() || !_metagameData)
        return;
    auto* ui = _metagameUIController.Get();
    const auto& finished = _gameProgress->StorylineFinishedMissions;
    const auto& seenContent = _gameProgress->HaveSeenContent;
    for (const auto& row : _metagameData->StorylineUnlocks) {
        const EntityType type = row.GetEntityType();
        const bool unlock = row.StoryMissionID().empty() ||
                            std::find(finished.begin(), finished.end(), row.StoryMissionID()) != finished.end();
        const bool seen = std::find(seenContent.begin(), seenContent.end(), type) != seenContent.end();
        if (ui && ui->GetEntityTypeRefresher(type))
            ui->Refresh(type, std::make_shared<UnlockContentInfo>(type, seen, unlock, row.Description(),
                                                                  row.DescriptionUnlock()));
        if (const auto own = _entityRefreshers.find(type); own != _entityRefreshers.end())
            own->second(unlock);
    }
}

Engine::Routine MetagameController::OpenWindowByType(Data::MapScreenState state, Data::FromScreen from) {
    // The start clears the inventory's init flag; the first frame then queues every entry's redraw.
    while (_inventory && (!_inventory->IsInited || !_inventory->IsItemRefreshed()))
        co_await Engine::WaitForEndOfFrame{};
    if (auto* ui = _metagameUIController.Get())
        ui->OpenWindowByType(state, from);
}

void MetagameController::CreateStorylineController() {
    auto* ui = _metagameUIController.Get();
    if (!_metagameData || !_gameProgress || !ui)
        return;
    Engine::ObjectRef<MetagameController> self(this);
    _storylineController = std::make_unique<StorylineController>(
        *_metagameData, _globalData->GetNotificationSender(), *_inventory, ui->GetStorylineUIController(),
        *_gameProgress,
        [self](const std::shared_ptr<BattleMissionInfo>& info) {
            if (auto* root = self.Get())
                root->StartLevel(info);
        },
        [self]() -> std::optional<Price> {
            auto* root = self.Get();
            return root ? root->GetAdditinalReward() : std::nullopt;
        });
}

void MetagameController::EntityForceRefresher(EntityType entityType) {
    if (!_inventory)
        return;
    using MetagameTablesData::MetagameDataUtils;
    const auto itemType = MetagameDataUtils::GetItemTypeByEntityType(entityType);
    if (const auto* entry = _inventory->GetItemByCurrencyType(MetagameDataUtils::GetCurrencyTypeByItemType(itemType)))
        _inventory->SetModified(entry->ID(), true);
}

void MetagameController::CheckHaveSeenContent(EntityType entityType) {
    if (_gameProgress)
        _gameProgress->AddHaveSeenContent(entityType);
}

void MetagameController::RefreshStorylineMissions() {
    if (_storylineController)
        _storylineController->Refresh();
}

UI::Map::OpenBattleWindow* MetagameController::openBattleWindow() const {
    auto* ui = _metagameUIController.Get();
    auto* storyline = ui ? dynamic_cast<UI::Map::StorylineUIController*>(ui->GetStorylineUIController()) : nullptr;
    return storyline ? &storyline->openWindow() : nullptr;
}

void MetagameController::ListenToOpenBattleWindow() {
    if (auto* event = openBattleWindow()) {
        event->AddListener(UI::Map::OpenBattleWindow::Listener::Bind(this, &MetagameController::OnOpenBattleWindow));
        _listensToOpenBattle = true;
    }
}

void MetagameController::OnOpenBattleWindow(std::shared_ptr<BattleMissionInfo> info) {
    if (info && info->BattleStart)
        info->BattleStart(info);
}

void MetagameController::MapStart() {
    StartCoroutine(MapStartRoutine());
}

Engine::Routine MetagameController::MapStartRoutine() {
    while (!_dataInited)
        co_await Engine::WaitForSecondsRealtime{0.1};
    if (auto* ui = _metagameUIController.Get())
        ui->Refresh(EntityType::SwitchCurrency,
                    std::make_shared<UI::Metagame::View::SwitchCurrencyInfo>(EntityType::CurrencyScrolls));
    const std::string soundModelName =
        _metagameData ? _metagameData->GetSettingStringParametr(MetagameTablesData::MetagameData::MapSoundModelName)
                            .value_or(std::string())
                      : std::string();
    if (auto* music = _globalData ? _globalData->GetMusicManager() : nullptr)
        music->Play(soundModelName);
}

void MetagameController::StartLevel(const std::shared_ptr<BattleMissionInfo>& info) {
    Game::MissionProgressModel* record = _missionProgress.Get();
    if (!info || !record) {
        Runtime::Log::Error(
            "MetagameController: no mission or no mission hand-over record; the mission does not start");
        return;
    }
    record->MissionID = info->ID;
    record->LevelID = info->LevelData ? info->LevelData->ID() : std::string();
    record->MissionType = info->MissionType;
    record->HeroType = info->HeroData ? info->HeroData->GetHeroType() : HeroType{};
    record->PlayerHelperChargeCount = info->PlayerHelperChargeCount;
    auto& reward = record->MissionRewardModel;
    reward.ChestItemID = info->RewardInfo ? info->RewardInfo->GetChestID() : std::string();
    reward.ChestCount = info->RewardInfo ? info->RewardInfo->GetChestCount() : 0;
    reward.GoldDestructible = 0;
    reward.GoldEnemy = 0;
    reward.GoldBag = 0;
    reward.RewardInfo = info->RewardInfo;
    SendToAnalytics();
    if (auto* window = _loadingWindow.Get())
        window->LoadScene(info->ScenePath(), true, false, false);
}

void MetagameController::SendToAnalytics() {
    const Game::MissionProgressModel* record = _missionProgress.Get();
    if (!record || record->MissionType != MissionType::Story || !_gameProgress ||
        _gameProgress->StorylineFinishedMissions.size() > StartMissionsReported)
        return;
    using Data::TarvexAnalytics;
    Halvo::Analytics::HalvoAnalytics::facade()
        .Report(std::string(TarvexAnalytics::TutorialEndStepEvent))
        ->AddParam(TarvexAnalytics::ItemCountParam, "")
        .AddParam(TarvexAnalytics::ItemIDParam, Runtime::Format("Step_start_mission_{0}", record->MissionID))
        .AddParam(TarvexAnalytics::VersionParam, TarvexAnalytics::AnalyticsVersion);
}

void MetagameController::OnDestroy() {
    StopAllCoroutines();
    if (_listensToOpenBattle)
        if (auto* event = openBattleWindow())
            event->RemoveListener(
                UI::Map::OpenBattleWindow::Listener::Bind(this, &MetagameController::OnOpenBattleWindow));
    if (auto* globalData = _globalData.Get())
        globalData->SaveGame();
    if (_storylineController) {
        _storylineController->Dispose();
        _storylineController.reset();
    }
}

void MetagameController::StartGameTournamentLevel(const std::shared_ptr<GameTournamentBattleMissionInfo>& info) {
    Game::MissionProgressModel* record = _missionProgress.Get();
    if (!info || !record) {
        Runtime::Log::Error(
            "MetagameController: no tournament mission or no mission hand-over record; the mission does not start");
        return;
    }
    // The mission id is the tournament's, so that a battle never reports the previous start's mission.
    record->MissionID = info->MissionID;
    record->LevelID = info->LevelData ? info->LevelData->ID() : std::string();
    record->MissionType = info->MissionType;
    record->HeroType = info->HeroData ? info->HeroData->GetHeroType() : HeroType{};
    record->PlayerHelperChargeCount = info->PlayerHelperChargeCount;
    auto& tournament = record->MissionTournamentModel;
    tournament.MissionNumber = info->MissionNumber;
    tournament.MissionID = info->MissionID;
    tournament.ModeParam = info->ModeParam;
    tournament.ModeModifiersID = info->ModeModifiersID;
    tournament.MissionEndless = info->MissionEndless;
    tournament.Reward = info->Reward;
    tournament.PlayerHelperID = info->UsePlayerHelper ? info->PlayerHelperID : std::string();
    // Tournament missions give no chest: a chest left from the previous start would be granted again.
    auto& reward = record->MissionRewardModel;
    reward.GoldDestructible = 0;
    reward.GoldEnemy = 0;
    reward.GoldBag = 0;
    reward.ChestItemID.clear();
    reward.ChestCount = 0;
    reward.RewardInfo = nullptr;
    SendToAnalytics();
    if (auto* window = _loadingWindow.Get())
        window->LoadScene(info->ScenePath(), true, false, false);
}

} // namespace Metagame
