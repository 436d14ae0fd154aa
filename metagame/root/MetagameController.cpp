/*
 * Runs the map scene from its first data lookup to its teardown. Awake installs the factories and
 * gates, Start fills in the data pointers they read and creates the first controllers, and Update
 * keeps trying the remaining slots, then refreshes the inventory and evaluates content unlocks,
 * which set the flags some gates read. Update and the map's opening routine hold back until Start
 * has set the data flag. A chosen mission leaves through one shared record that is filled before
 * the loading window changes the scene. OnDestroy detaches the map from the longer-lived data,
 * saves, and only then disposes the controllers.
 */
#include "metagame/root/MetagameController.h"

#include "platform/engine/Resources.h"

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
#include "game/tutorial/TutorialManager.h"
#include "metagame/buildings/BuildingsController.h"
#include "metagame/chests/ChestController.h"
#include "metagame/events/GameEventsController.h"
#include "metagame/heroes/HeroesController.h"
#include "metagame/laboratory/LaboratoryController.h"
#include "metagame/laboratory/PlayerHelpersController.h"
#include "metagame/laboratory/ResearchController.h"
#include "metagame/offers/OffersController.h"
#include "metagame/promocode/PromoCodeController.h"
#include "metagame/quests/QuestController.h"
#include "metagame/raids/RaidController.h"
#include "metagame/store/IAPStoreController.h"
#include "metagame/store/LotteryController.h"
#include "metagame/store/StoreController.h"
#include "metagame/store/SubscriptionController.h"
#include "metagame/tournament/GameTournamentController.h"
#include "metagame/tournament/TournamentRequirementCounters.h"
#include "services/analytics/HalvoAnalytics.h"
#include "ui/map/StorylineUIController.h"
#include "ui/metagame/MetaGameUIController.h"
#include "ui/utils/InventoryPriceUtils.h"
#include "ui/metagame/SwitchCurrencyInfo.h"

#include "core/scenes/SceneManagerProxy.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <exception>
#include <string>

namespace Metagame {

namespace {

// Story starts are reported while at most this many story missions are finished.
constexpr std::size_t StartMissionsReported = 10;

} // namespace

void MetagameController::Awake() {
    _globalData = Data::GlobalData::instance();
    if (!_globalData)
        LoadStartScene();
    _loadingWindow = Data::LoadingWindow::instance();
    if (auto* window = _loadingWindow.Get()) {
        // The window may finish loading after this controller is gone, so its action holds a
        // reference that it resolves when it runs, not a plain pointer.
        Engine::ObjectRef<MetagameController> self(this);
        window->SetFinishLoadingAction([self] {
            if (auto* root = self.Get())
                root->MapStart();
        });
    }
    // Both calls only store callbacks that read the members when they run, so they can be
    // installed before any data exists. They have to precede Start, which already uses the
    // factories.
    RegisterEntityRefreshers();
    SetControllerGates();
}

// Only asks for the scene and does not wait for it; Start looks for the data root again. When the
// scene cannot be asked for, the reason is logged and the map scene stays open.
void MetagameController::LoadStartScene() {
    // Opened on its own, the map asks for the start scene, which builds the global data root.
    const std::string startScene = _startSceneConfig ? _startSceneConfig->startScene().ScenePath() : std::string();
    auto& scenes = Utils::SceneManagerProxy::defaultInstance();
    if (startScene.empty() || !scenes.IsSceneAvailable(startScene)) {
        Runtime::Log::Warning("MetagameController: no global data root and no start scene available to build one");
        return;
    }
    try {
        // Additive loading keeps the map scene in place while the start scene is brought in beside
        // it.
        _startSceneLoad.emplace(scenes.LoadAsync(Utils::LoadSceneArgs(startScene, Engine::LoadSceneMode::Additive)));
    } catch (const std::exception& error) {
        Runtime::Log::Warning(std::string("MetagameController: the start scene could not be asked for: ") +
                              error.what());
    }
}

// A factory returns null while something it needs is missing, and its slot then stays empty. The
// slots of the frame order are tried again on later frames, but those of the start order get a
// single check, in Start, so their data has to be ready by then. The pointers are read when a
// factory runs, not when it is installed here.
void MetagameController::SetControllerGates() {
    _controllers.laboratory.factory = [this]() -> std::unique_ptr<Halvo::Core::IDisposable> {
        if (!_metagameData || !_inventory)
            return nullptr;
        return std::make_unique<Laboratory::LaboratoryController>(_metagameData, _inventory,
                                                                  _metagameUIController.Get());
    };
    _controllers.buildings.factory = [this]() -> std::unique_ptr<IBuildingsController> {
        Data::GlobalData* globalData = _globalData.Get();
        if (!globalData || !_metagameData || !_inventory || !globalData->GetBuildingsModel())
            return nullptr;
        return std::make_unique<Buildings::BuildingsController>(
            _metagameData, _inventory, _gameProgress, _metagameUIController.Get(),
            globalData->GetStoreStatisticsModel(), globalData->GetBuildingsModel(), &globalData->saveLoad());
    };
    _controllers.research.factory = [this]() -> std::unique_ptr<Halvo::Core::IDisposable> {
        auto* globalData = _globalData.Get();
        auto* research = globalData ? globalData->GetResearchModel() : nullptr;
        if (!_metagameData || !_inventory || !_gameProgress || !research)
            return nullptr;
        return std::make_unique<Laboratory::ResearchController>(this, _gameProgress, _metagameData, _inventory,
                                                                _metagameUIController.Get(), research);
    };
    _controllers.playerHelpers.factory = [this]() -> std::unique_ptr<Halvo::Core::IDisposable> {
        if (!_metagameData || !_inventory)
            return nullptr;
        auto helpers = std::make_unique<Laboratory::PlayerHelpersController>(_metagameData, _inventory,
                                                                             _metagameUIController.Get());
        // Initialised before the slot takes ownership, so whoever finds this controller in its
        // slot finds it ready.
        helpers->Init();
        return helpers;
    };
    _controllers.storyline.factory = [this] { return CreateStorylineController(); };
    _controllers.storyline.gate = [this] { return HasPlayerLevel(); };
    // Two conditions: the raids are unlocked, and the inventory has a player level entry, because
    // the factory reads that level for the constructor. Closing the gate later does not remove the
    // controller.
    _controllers.raids.gate = [this] { return _raidControllerUnlocked && HasPlayerLevel(); };
    _controllers.raids.factory = [this]() -> std::unique_ptr<IRaidController> {
        Data::GlobalData* globalData = _globalData.Get();
        if (!globalData || !_metagameData || !_inventory || !globalData->GetRaids())
            return nullptr;
        auto* ui = _metagameUIController.Get();
        // The level is passed as a plain number read at this moment. The extra reward is passed as
        // a function instead, so it is worked out whenever the raid controller asks for it.
        auto raids = std::make_unique<Raids::RaidController>(
            _metagameData, _inventory, _gameProgress, globalData->GetRaids(), ui ? &ui->GetRaidFillEvent() : nullptr,
            [this](const std::shared_ptr<BattleMissionInfo>& info) { StartLevel(info); },
            _inventory->GetCarrencyCount(CurrencyType::PlayerLevel, 0), [this] { return GetAdditinalReward(); });
        raids->SetScheduleRestart([this] { RestartRaidController(); });
        return raids;
    };
    // The schedule cannot be started inside the factory: the slot takes the controller only after
    // the factory returns, and RestartRaidController does nothing while the slot is empty.
    _controllers.raids.created = [this](IRaidController&) { RestartRaidController(); };
    _controllers.tournament.gate = [this] { return _gameTournamentControllerUnlocked; };
    _controllers.tournament.factory = [this]() -> std::unique_ptr<Halvo::Core::IDisposable> {
        Data::GlobalData* globalData = _globalData.Get();
        if (!globalData || !_metagameData || !_inventory || !_gameProgress || !globalData->GetGameTournamentModel())
            return nullptr;
        Tournament::GameTournamentController::Services services;
        services.routineHost = this;
        services.metagameData = _metagameData;
        services.inventory = _inventory;
        services.subscriptionsHelper = globalData;
        services.metagameUIController = _metagameUIController.Get();
        services.model = globalData->GetGameTournamentModel();
        services.gameProgress = _gameProgress;
        // The requirement counters are optional: without tournament statistics the controller is
        // still created, with this service left unset.
        if (auto* statistics = globalData->GetTournamentStatistics())
            services.requirements = std::make_shared<Tournament::TournamentRequirementCounters>(
                *globalData->GetGameTournamentModel(), *statistics);
        services.battleStart = [this](const std::shared_ptr<GameTournamentBattleMissionInfo>& info) {
            StartGameTournamentLevel(info);
        };
        return std::make_unique<Tournament::GameTournamentController>(std::move(services));
    };
    _controllers.heroes.factory = [this] { return CreateHeroesController(); };
    _controllers.heroes.created = [this](IHeroesController& heroes) {
        const auto* globalData = _globalData.Get();
        // Only 0, 1 and 2 are passed on as a hero choice. With -1 or 3, for instance, the new
        // controller keeps the selection it started with.
        if (globalData && globalData->SetSelectedHero >= 0 && globalData->SetSelectedHero <= 2)
            heroes.SetSelectedHero(globalData->SetSelectedHero);
    };
    _controllers.store.factory = [this]() -> std::unique_ptr<Halvo::Core::IDisposable> {
        Data::GlobalData* globalData = _globalData.Get();
        if (!globalData || !_metagameData || !_inventory || !globalData->GetStoreModel())
            return nullptr;
        return std::make_unique<Store::StoreController>(_metagameData, _inventory, _metagameUIController.Get(),
                                                        globalData->GetStoreModel());
    };
    _controllers.chests.factory = [this]() -> std::unique_ptr<Halvo::Core::IDisposable> {
        Data::GlobalData* globalData = _globalData.Get();
        if (!globalData || !_metagameData || !_inventory || !globalData->GetChests())
            return nullptr;
        return std::make_unique<Chests::ChestController>(
            this, _metagameData, _inventory, globalData, _metagameUIController.Get(), _gameProgress,
            globalData->GetChests(), globalData->GetStoreStatisticsModel());
    };
    _controllers.iapStore.factory = [this]() -> std::unique_ptr<Halvo::Core::IDisposable> {
        Data::GlobalData* globalData = _globalData.Get();
        if (!globalData || !_metagameData || !_inventory || !globalData->GetStoreModel())
            return nullptr;
        return std::make_unique<Store::IAPStoreController>(
            _metagameData, _inventory, _gameProgress, globalData->GetStorylineStatisticsModel(),
            globalData->GetStoreStatisticsModel(), &globalData->GetIAPProducts(), _metagameUIController.Get(),
            globalData->GetStoreModel());
    };
    _controllers.subscriptions.factory = [this]() -> std::unique_ptr<Halvo::Core::IDisposable> {
        Data::GlobalData* globalData = _globalData.Get();
        if (!globalData || !_metagameData || !globalData->GetSubscriptionsModel())
            return nullptr;
        // The start steps are handed over as a plain pointer, so they have to be created before
        // this slot is tried, as Start does. DisposeAll disposes the subscriptions before the
        // start steps, so the controller does not outlast them at the scene's end.
        return std::make_unique<Store::SubscriptionController>(Store::SubscriptionController::Services{
            _metagameData, _startStepsController.get(), _metagameUIController.Get(),
            globalData->GetSubscriptionsModel(), _gameProgress, nullptr});
    };
    _controllers.subscriptions.gate = [this] { return _subscriptionsControllerUnlocked; };
    _controllers.quests.gate = [this] { return _questControllerUnlocked; };
    _controllers.quests.factory = [this]() -> std::unique_ptr<IQuestController> {
        Data::GlobalData* globalData = _globalData.Get();
        if (!globalData || !_metagameData || !_inventory || !globalData->GetQuestStatistics())
            return nullptr;
        return std::make_unique<Quests::QuestController>(this, _metagameData, _inventory, _metagameUIController.Get(),
                                                         globalData->GetQuestStatistics(), globalData->GetQuestModel(),
                                                         _gameProgress, globalData->GetStoreStatisticsModel());
    };
    _controllers.events.factory = [this]() -> std::unique_ptr<IGameEventsController> {
        Data::GlobalData* globalData = _globalData.Get();
        if (!globalData || !_metagameData || !_inventory || !_gameProgress || !globalData->GetGameEventsModel())
            return nullptr;
        Events::GameEventServices services;
        services.metagameData = _metagameData;
        services.inventory = _inventory;
        services.gameProgress = _gameProgress;
        services.storeStatistics = globalData->GetStoreStatisticsModel();
        services.tournamentStatistics = globalData->GetTournamentStatistics();
        services.metagameUIController = _metagameUIController;
        services.battleStart = [this](const std::shared_ptr<BattleMissionInfo>& info) { StartLevel(info); };
        return std::make_unique<Events::GameEventsController>(std::move(services), *globalData->GetGameEventsModel());
    };
    _controllers.lottery.factory = [this]() -> std::unique_ptr<ILotteryController> {
        Data::GlobalData* globalData = _globalData.Get();
        if (!globalData || !_metagameData || !_inventory || !globalData->GetLotteryModel())
            return nullptr;
        return std::make_unique<Store::LotteryController>(_metagameData, _inventory, _metagameUIController.Get(),
                                                          globalData->GetMusicManager(), globalData->GetLotteryModel());
    };
}

// Asks whether the level entry exists, not how high the level is, so an entry with a count of zero
// would also pass.
bool MetagameController::HasPlayerLevel() const {
    return _inventory && _inventory->GetItemByCurrencyType(CurrencyType::PlayerLevel);
}

// Connects the unlock rows to what they switch. The four building types act on the buildings
// controller at once, while the other four only store a flag that a slot's gate reads at its next
// check. UnlockContent is what calls these, with false for content that is still locked.
void MetagameController::RegisterEntityRefreshers() {
    _entityRefreshers[EntityType::MiningUnlock] = [this](bool unlock) {
        MiningBuildingUnlock(unlock, BuildingType::Mine);
    };
    _entityRefreshers[EntityType::FermaUnlock] = [this](bool unlock) {
        MiningBuildingUnlock(unlock, BuildingType::Ferma);
    };
    _entityRefreshers[EntityType::QuarryUnlock] = [this](bool unlock) {
        MiningBuildingUnlock(unlock, BuildingType::Quarry);
    };
    _entityRefreshers[EntityType::LibraryUnlock] = [this](bool unlock) {
        MiningBuildingUnlock(unlock, BuildingType::Library);
    };
    _entityRefreshers[EntityType::RaidsUnlock] = [this](bool unlock) { _raidControllerUnlocked = unlock; };
    _entityRefreshers[EntityType::QuestUnlock] = [this](bool unlock) { _questControllerUnlocked = unlock; };
    _entityRefreshers[EntityType::SubscriptionsUnlock] = [this](bool unlock) {
        _subscriptionsControllerUnlocked = unlock;
    };
    _entityRefreshers[EntityType::GameTournamentUnlock] = [this](bool unlock) {
        _gameTournamentControllerUnlocked = unlock;
    };
}

void MetagameController::SetTutorialManager(Game::Tutorial::TutorialManager* tutorialManager) {
    _tutorialManager = tutorialManager;
}

// An unlock that arrives without a buildings controller is dropped, not remembered. Start creates
// that controller before Update first evaluates the unlocks, and that order has to stay.
void MetagameController::MiningBuildingUnlock(bool unlock, BuildingType buildingType) {
    if (auto* buildings = _controllers.buildings.get())
        buildings->MiningBuildingUnlock(unlock, buildingType);
}

void MetagameController::Start() {
    // Awake may have found no data root and only asked for the scene that builds it, so a second
    // lookup is made before giving up.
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
        // Read again so that the pointer used from here on is the one valid after the content was
        // initialised.
        _metagameData = globalData->GetMetagameData();
    }
    _inventory = globalData->GetInventory();
    _gameProgress = globalData->GetGameProgress();
    // The first frame evaluates the content unlocks.
    if (_gameProgress)
        _gameProgress->Init();
    // From here the data pointers are set. They have to be in place before the start slots are
    // tried below, because those factories return null without them and are not asked again.
    _missionProgress = globalData->GetGameSettings();
    auto* ui = _metagameUIController.Get();
    if (ui) {
        ui->SetEntityForceRefresher([this](EntityType entityType) { EntityForceRefresher(entityType); });
        Engine::ObjectRef<MetagameController> self(this);
        ui->SetAssetBundleFinishLoadAction([self] {
            if (auto* root = self.Get(); root && root->_gameProgress)
                root->_gameProgress->AdditionContentLoaded = true;
        });
    }
    if (auto* messages = _purchaseMessages.Get(); ui && messages)
        ui->SetPurchaseMessages(messages->Handle());
    RegisterOfferProducts(*globalData);
    // Comes before the slots, the offers and the promo codes, since the subscriptions factory and
    // the two Init calls below take the start steps' pointer as it is at that time.
    CreateStartSteps();
    for (IControllerSlot* slot : _controllers.StartOrder())
        slot->TryCreate();
    // Lets Update and MapStartRoutine go ahead. Setting it earlier would let them run on data
    // pointers that are not filled in yet.
    _dataInited = true;
    // The first frame initialises the inventory for this scene and queues every entry's redraw; cleared before the
    // saved window waits for that queue.
    if (_inventory)
        _inventory->IsInited = false;
    const Data::MapScreenState state = globalData->MapScreenState;
    // Unknown names no window to return to. Raids is left out because Update handles that state by
    // scrolling the map to the raids instead of opening a window.
    if (state != Data::MapScreenState::Unknown && state != Data::MapScreenState::Raids)
        StartCoroutine(OpenWindowByType(state, Data::FromScreen::FromGame));
    ListenToOpenBattleWindow();
    // Awake found no loading window, so no finish action was installed and nobody else would open
    // the map. It is opened from here, and the window is looked up once more because
    // HandOverMission needs it to change the scene.
    if (!_loadingWindow) {
        _loadingWindow = Data::LoadingWindow::instance();
        MapStart();
    }
    if (auto* offers = _offersController.Get()) {
        // The tables come from the content package, which the scene cannot reference.
        offers->SetMetagameData(_metagameData);
        // The tables have to be set before this call, and the start steps passed here were created
        // further up.
        offers->Init(this, _gameProgress, globalData->GetStoreStatisticsModel(), globalData->GetGameTournamentModel(),
                     _inventory, _startStepsController.get());
    }
    if (auto* promocodes = _promocodesController.Get())
        promocodes->Init(_startStepsController.get(), _inventory, this);
    if (auto* tutorial = _tutorialManager.Get())
        tutorial->SetGameProgressModel(_gameProgress);
    globalData->SetGameAuthProvider(ui);
}

void MetagameController::RegisterOfferProducts(Data::GlobalData& globalData) {
    std::string error;
    auto* products = dynamic_cast<Offers::BillingProductsConfig*>(Engine::Resources::Resolve(
        {std::string(Offers::BillingProductsConfig::Package), std::string(Offers::BillingProductsConfig::resourcePath)},
        Engine::AssetTypeOf<Offers::BillingProductsConfig>(), error));
    // Covers both an asset that could not be resolved and one of another type, as the cast gives
    // null for either. The billing catalogue is then left as it is.
    if (!products)
        return;
    // Priced as the store's own catalogue lists them; registering again replaces the same entries.
    globalData.GetBillingFacade().RegisterCatalogue(*products->GetStoreCatalogue(globalData._billingCatalogue.Get()));
}

void MetagameController::Update() {
    auto* ui = _metagameUIController.Get();
    Data::GlobalData* globalData = _globalData.Get();
    if (!ui || !globalData || !_dataInited)
        return;
    // The scroll repeats every frame until the storyline controller exists.
    if (!_controllers.storyline.get() && ui->IsScrollPositionInited()) {
        // The storyline is tried only here, once the scroll position is ready. In the frame that
        // creates it the scroll below still runs one last time; from the next frame on this block
        // is skipped.
        _controllers.storyline.TryCreate();
        if (globalData->MapScreenState == Data::MapScreenState::Raids)
            ui->SetScrollToRaidsBattle();
        else
            ui->SetScrollToStorylineBattle();
    }
    // A slot that already holds a controller returns at once, so trying them all every frame is
    // cheap. The storyline is skipped because this loop would create it without waiting for the
    // scroll position.
    for (IControllerSlot* slot : _controllers.FrameOrder())
        if (slot != &_controllers.storyline)
            slot->TryCreate();
    RefreshInventory();
    // Runs after the slots were tried, so a gate flag set here takes effect on the next frame.
    // Raids unlocked in frame 10, for example, get their controller in frame 11 at the earliest.
    UnlockContent();
}

// Has two modes. Once the inventory is initialised, each frame redraws what was marked as
// modified. Before that, which is also the state Start resets it to for a new scene, it
// initialises the inventory and marks all entries, whose redraw then begins on a later frame.
void MetagameController::RefreshInventory() {
    Data::GlobalData* globalData = _globalData.Get();
    if (!_inventory || !globalData)
        return;
    if (_inventory->IsInited) {
        BindInventoryDialogs();
        _inventory->RefreshItems();
        return;
    }
    auto* upgrades = globalData->GetUpgradeStatisticsModel();
    auto* storyline = globalData->GetStorylineStatisticsModel();
    auto* research = globalData->GetResearchModel();
    // The inventory is initialised only with the full set of models. If one is missing, nothing
    // has been changed yet and the next frame tries again.
    if (!_gameProgress || !_metagameData || !upgrades || !storyline || !research)
        return;
    RegisterInventoryItemRefreshers();
    _inventory->Initialization(*_gameProgress, *_metagameData, *upgrades, *storyline, *research, nullptr);
    BindInventoryDialogs();
    // Collects all entries so that each is drawn once in the new scene, even if its amount has not
    // changed since the last one.
    std::vector<MetagameTablesData::InventoryItems::InventoryItem*> entries;
    for (const auto& entry : _inventory->Items())
        entries.push_back(entry.get());
    _inventory->SetModified(entries);
}

// Called from both modes of RefreshInventory, but binds only once per scene, because the provider
// created here also serves as the mark that it is done.
void MetagameController::BindInventoryDialogs() {
    // Static, because the inventory is given its address and the object must not vanish when this
    // method returns.
    static const UI::Utils::InventoryPriceUtils prices;
    UI::Metagame::MetaGameUIController* ui = _metagameUIController.Get();
    if (_inventoryDialogs || !ui)
        return;
    _inventoryDialogs = std::make_unique<UI::Metagame::InventoryDialogProvider>(*ui);
    _inventory->BindDialogs(_inventoryDialogs.get(), &prices);
}

// Does its work only when the progress reports a change, so frames without one cost a single
// check. It then goes through all unlock rows again, not just the changed ones, so the callbacks
// it reaches have to cope with hearing the same answer twice.
void MetagameController::UnlockContent() {
    if (!_gameProgress || !_gameProgress->CheckDirty() || !_metagameData)
        return;
    auto* ui = _metagameUIController.Get();
    const auto& finished = _gameProgress->StorylineFinishedMissions;
    const auto& seenContent = _gameProgress->HaveSeenContent;
    for (const auto& row : _metagameData->StorylineUnlocks) {
        const EntityType type = row.GetEntityType();
        // A row without a mission is open from the start. A row that names mission "m3" is open
        // once "m3" is in the finished list, and locked until then.
        const bool unlock = row.StoryMissionID().empty() ||
                            std::find(finished.begin(), finished.end(), row.StoryMissionID()) != finished.end();
        const bool seen = std::find(seenContent.begin(), seenContent.end(), type) != seenContent.end();
        if (ui && ui->GetEntityTypeRefresher(type))
            ui->Refresh(type, std::make_shared<UnlockContentInfo>(type, seen, unlock, row.Description(),
                                                                  row.DescriptionUnlock()));
        // Independent of the UI refresher above, so the gates also follow content that has no
        // view. If two rows share a type, the later row decides the flag.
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

// The controller takes references to its data and to the UI's events, so nothing may be missing
// here. Returning null leaves the slot empty, to be tried again on the next frame.
std::unique_ptr<IHeroesController> MetagameController::CreateHeroesController() {
    auto* ui = _metagameUIController.Get();
    if (!_metagameData || !_gameProgress || !_inventory || !ui)
        return nullptr;
    return std::make_unique<Heroes::HeroesController>(*_metagameData, *_inventory, *_gameProgress,
                                                      ui->GetHeroInitEvent(), ui->GetHeroFillEvent());
}

std::unique_ptr<StorylineController> MetagameController::CreateStorylineController() {
    auto* ui = _metagameUIController.Get();
    if (!_metagameData || !_gameProgress || !_inventory || !ui)
        return nullptr;
    // The controller's callbacks share this reference and resolve it when called. If the root is
    // gone by then, no level starts and there is no extra reward.
    Engine::ObjectRef<MetagameController> self(this);
    return std::make_unique<StorylineController>(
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

// Gets from the content type to the inventory entry in three steps, entity to item type, item type
// to currency, currency to entry, and marks that entry for redraw. A type without an entry is
// ignored.
void MetagameController::EntityForceRefresher(EntityType entityType) {
    if (!_inventory)
        return;
    using MetagameTablesData::MetagameDataUtils;
    const auto itemType = MetagameDataUtils::GetItemTypeByEntityType(entityType);
    if (const auto* entry = _inventory->GetItemByCurrencyType(MetagameDataUtils::GetCurrencyTypeByItemType(itemType)))
        _inventory->SetModified(entry->ID(), true);
}

// What is recorded here comes back as the seen flag that UnlockContent passes to the views.
void MetagameController::CheckHaveSeenContent(EntityType entityType) {
    if (_gameProgress)
        _gameProgress->AddHaveSeenContent(entityType);
}

void MetagameController::RefreshStorylineMissions() {
    if (auto* storyline = _controllers.storyline.get())
        storyline->Refresh();
}

// Raids and storyline call this through a function rather than keeping its result, so an events
// controller created after them still counts. Until it exists there is no extra reward.
std::optional<Price> MetagameController::GetAdditinalReward() const {
    if (auto* events = _controllers.events.get())
        return events->GetAdditinalReward();
    return std::nullopt;
}

// Drops the running wait and starts a new one, which asks the raid controller for the remaining
// time again. Needed whenever that time may have changed: after creation, after the raid
// controller moved the refill, and when the application regains focus. It must not be called from
// within the raid routine, as it would stop the routine that is calling it.
void MetagameController::RestartRaidController() {
    if (!_controllers.raids.get())
        return;
    if (_raidCoroutine.isRunning())
        StopCoroutine(_raidCoroutine);
    _raidCoroutine = StartCoroutine(RefreshRaidController());
}

Engine::Routine MetagameController::RefreshRaidController() {
    // Each cycle runs on from the last rather than restarting itself: the wait is recomputed from the game clock
    // all the same, and no routine stops the one it runs in.
    for (;;) {
        // The slot is checked again after each possible wait, and the controller is fetched anew
        // each time, because it may have been disposed while the routine slept.
        if (!_controllers.raids.get())
            co_return;
        bool waited = false;
        // The time is in seconds, and zero or less means the refill is already due. With 90 left
        // and a delay setting of 5, the routine waits 90 seconds, finishes the old raids, waits
        // another 5 and refills. With 0 and 0 it does both at once and then yields a frame.
        const double refill = _controllers.raids.get()->GetTimeRefresh();
        if (refill > 0.0) {
            co_await Engine::WaitForSecondsRealtime{refill};
            waited = true;
        }
        if (!_controllers.raids.get())
            co_return;
        _controllers.raids.get()->Finish();
        const float delay =
            _metagameData ? _metagameData->GetSettingFloatParametr(MetagameTablesData::MetagameData::DelayRaid, 0.0f)
                          : 0.0f;
        if (delay > 0.0f) {
            co_await Engine::WaitForSecondsRealtime{delay};
            waited = true;
        }
        if (!_controllers.raids.get())
            co_return;
        _controllers.raids.get()->Refill();
        // With no cooldown and no delay a cycle would never wait: one frame per cycle keeps the frame going.
        if (!waited)
            co_await Engine::NextFrame{};
    }
}

void MetagameController::SetDebugLotteryRewardID(const std::string& rewardID) {
    if (auto* lottery = _controllers.lottery.get())
        lottery->SetDebugRewardID(rewardID);
}

void MetagameController::SetUseDebugLotteryReward(bool useDebugReward) {
    if (auto* lottery = _controllers.lottery.get())
        lottery->SetUseDebugReward(useDebugReward);
}

// Losing focus needs no action. On return time may have passed, so the quests check the date and
// the raid wait is recomputed, not resumed with its old length.
void MetagameController::OnApplicationFocus(bool focused) {
    if (!focused)
        return;
    if (auto* quests = _controllers.quests.get())
        quests->CheckDateTime();
    RestartRaidController();
}

// Null without a UI controller, or when its storyline view is of another type than the one that
// has this event; callers have to check.
UI::Map::OpenBattleWindow* MetagameController::openBattleWindow() const {
    auto* ui = _metagameUIController.Get();
    auto* storyline = ui ? dynamic_cast<UI::Map::StorylineUIController*>(ui->GetStorylineUIController()) : nullptr;
    return storyline ? &storyline->openWindow() : nullptr;
}

void MetagameController::ListenToOpenBattleWindow() {
    if (auto* event = openBattleWindow()) {
        event->AddListener(UI::Map::OpenBattleWindow::Listener::Bind(this, &MetagameController::OnOpenBattleWindow));
        // Remembered so that OnDestroy removes the listener only if it was really added.
        _listensToOpenBattle = true;
    }
}

// The mission carries its own start action, so this one listener serves whatever kind of mission
// the window shows. Raids and storyline missions, for example, come back to StartLevel this way.
void MetagameController::OnOpenBattleWindow(std::shared_ptr<BattleMissionInfo> info) {
    if (info && info->BattleStart)
        info->BattleStart(info);
}

void MetagameController::MapStart() {
    StartCoroutine(MapStartRoutine());
}

Engine::Routine MetagameController::MapStartRoutine() {
    // The loading window can finish before Start has filled in the data, so the opening polls the
    // flag ten times a second instead of assuming an order between the two.
    while (!_dataInited)
        co_await Engine::WaitForSecondsRealtime{0.1};
    if (auto* ui = _metagameUIController.Get())
        ui->Refresh(EntityType::SwitchCurrency,
                    std::make_shared<UI::Metagame::View::SwitchCurrencyInfo>(EntityType::CurrencyScrolls));
    StartStartSteps();
    // A missing table or setting gives an empty name, which is still passed to the music manager.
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
    HandOverMission(*record, *info, info->ID, info->PlayerHelperChargeCount, [&info](Game::MissionProgressModel& own) {
        // These fields are written even when the mission has no reward, with an empty chest ID and
        // a count of 0, so that nothing from the previous mission stays in the shared record.
        auto& reward = own.MissionRewardModel;
        reward.ChestItemID = info->RewardInfo ? info->RewardInfo->GetChestID() : std::string();
        reward.ChestCount = info->RewardInfo ? info->RewardInfo->GetChestCount() : 0;
        reward.RewardInfo = info->RewardInfo;
    });
}

// The common part of starting any mission. The callback adds what is specific to its kind and runs
// before this method returns, so callers may capture their local variables by reference.
void MetagameController::HandOverMission(Game::MissionProgressModel& record, const BaseMissionInfo& info,
                                         const std::string& missionID, std::int32_t playerHelperChargeCount,
                                         const std::function<void(Game::MissionProgressModel&)>& fillOwn) {
    record.MissionID = missionID;
    // Missing level or hero data is written as an empty or default value, not skipped, because the
    // record still holds the previous mission's values.
    record.LevelID = info.LevelData ? info.LevelData->ID() : std::string();
    record.MissionType = info.MissionType;
    record.HeroType = info.HeroData ? info.HeroData->GetHeroType() : HeroType{};
    record.PlayerHelperChargeCount = playerHelperChargeCount;
    auto& reward = record.MissionRewardModel;
    // The gold collected in a battle is counted anew, so the totals of the last one must not carry
    // over.
    reward.GoldDestructible = 0;
    reward.GoldEnemy = 0;
    reward.GoldBag = 0;
    fillOwn(record);
    // Reads the mission type and ID back from the record, so it has to follow the filling above.
    // The scene change comes last, once the record is complete.
    SendToAnalytics();
    if (auto* window = _loadingWindow.Get())
        window->LoadScene(info.ScenePath(), true, false, false);
}

void MetagameController::SendToAnalytics() {
    const Game::MissionProgressModel* record = _missionProgress.Get();
    // With the limit at 10, a start is still reported when 10 story missions are finished and no
    // longer when 11 are. Raids and tournament missions are left out by their type.
    if (!record || record->MissionType != MissionType::Story || !_gameProgress ||
        _gameProgress->StorylineFinishedMissions.size() > StartMissionsReported)
        return;
    // A mission with the ID "m4" is reported as "Step_start_mission_m4".
    ReportTutorialEndStep(Runtime::Format("Step_start_mission_{0}", record->MissionID));
}

// The order matters. Routines stop first, so none can wake up among half-disposed controllers. The
// listener and the inventory's links to this scene go next, then the game is saved, and the
// controllers are disposed last.
void MetagameController::OnDestroy() {
    StopAllCoroutines();
    if (_listensToOpenBattle)
        if (auto* event = openBattleWindow())
            event->RemoveListener(
                UI::Map::OpenBattleWindow::Listener::Bind(this, &MetagameController::OnOpenBattleWindow));
    if (auto* globalData = _globalData.Get()) {
        // The inventory pointer came from the data root, so it is touched only while that root is
        // still there.
        if (_inventory) {
            RegisterCurrencyCards(Inventory::OperationType::Unregister);
            _inventory->UnregisterRefreshers();
            // The inventory goes on after this scene, while the dialog provider belongs to this
            // controller, so the inventory has to let go of it before it is destroyed.
            if (_inventoryDialogs)
                _inventory->BindDialogs(nullptr, nullptr);
        }
        // Saves the state as it is before the controllers are disposed; whatever their disposal
        // changes is not part of this save.
        globalData->SaveGame();
    }
    _controllers.DisposeAll([this] { DisposeStartSteps(); });
}

void MetagameController::StartGameTournamentLevel(const std::shared_ptr<GameTournamentBattleMissionInfo>& info) {
    Game::MissionProgressModel* record = _missionProgress.Get();
    if (!info || !record) {
        Runtime::Log::Error(
            "MetagameController: no tournament mission or no mission hand-over record; the mission does not start");
        return;
    }
    // The mission id is the tournament's, so that a battle never reports the previous start's mission.
    HandOverMission(*record, *info, info->MissionID, info->PlayerHelperChargeCount,
                    [&info](Game::MissionProgressModel& own) {
                        // Written in full on every start, because the record is shared and would
                        // otherwise mix two tournament missions.
                        auto& tournament = own.MissionTournamentModel;
                        tournament.MissionNumber = info->MissionNumber;
                        tournament.MissionID = info->MissionID;
                        tournament.ModeParam = info->ModeParam;
                        tournament.ModeModifiersID = info->ModeModifiersID;
                        tournament.MissionEndless = info->MissionEndless;
                        tournament.Reward = info->Reward;
                        // The helper is named only if the player chose to use one; an empty ID
                        // tells the battle that there is none.
                        tournament.PlayerHelperID = info->UsePlayerHelper ? info->PlayerHelperID : std::string();
                        // Tournament missions give no chest: a chest left from the previous start would be granted
                        // again.
                        auto& reward = own.MissionRewardModel;
                        reward.ChestItemID.clear();
                        reward.ChestCount = 0;
                        reward.RewardInfo = nullptr;
                    });
}

} // namespace Metagame
