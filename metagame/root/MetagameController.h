#pragma once

#include "metagame/core/IOfferRewardHelper.h"
#include "metagame/core/StartStepsController.h"
#include "metagame/root/MapControllerSlots.h"
#include "metagame/root/MapStartStepsHost.h"
#include "metagame/root/StorylineController.h"

#include "metagame/offers/BillingProductsConfig.h"
#include "metagame/offers/PurchaseMessages.h"
#include "metagame/promocode/IPromoCodeRoot.h"

#include "data/views/BattleMissionInfo.h"
#include "data/views/GameTournamentBattleMissionInfo.h"

#include "data/global/FromScreen.h"
#include "data/global/MapScreenState.h"
#include "data/global/MetagameTextSettingType.h"
#include "data/global/StartSceneConfig.h"

#include "data/inventory/InventoryOperationType.h"
#include "data/models/Price.h"
#include "data/models/TutorialStepType.h"
#include "game/tutorial/IMetagameController.h"
#include "game/tutorial/ISceneLoadingStateRespondent.h"
#include "game/tutorial/ITutorialCheckers.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Task.h"
#include "platform/runtime/Record.h"
#include "ui/map/OpenBattleWindow.h"
#include "ui/metagame/InventoryDialogProvider.h"
#include "ui/metagame/MetaGameUIController.h"
#include "ui/metagame/PlayerLevelRewardInfo.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Data {
class GlobalData;
class LoadingWindow;
} // namespace Data

namespace Game {
class MissionProgressModel;
}

namespace Game::Tutorial {
class TutorialManager;
}

namespace Metagame {
class GameProgressModel;
}

namespace Metagame::Inventory {
class Inventory;
}

namespace Metagame::MetagameTablesData {
class MetagameData;
}

namespace Metagame::MetagameTablesData::InventoryItems {
class GameItem;
class InventoryItem;
} // namespace Metagame::MetagameTablesData::InventoryItems

namespace Metagame {
class BaseCounterInfo;
}

namespace Metagame::Offers {
class OffersController;
}

namespace Metagame::PromoCode {
class PromoCodeController;
}

namespace Metagame {

// The root of the map scene, living exactly as long as it: takes the shared models from the global data root,
// creates the metagame controllers (some at the start, the rest in the frames, each once its content is unlocked),
// plays the map's music once the map shows, hands missions to the battle scene and saves the state when the scene
// goes. Without a global data root it stays inert (opened on its own, it asks for the start scene that builds one).
class MetagameController : public Engine::Component,
                           public Game::Tutorial::ITutorialCheckers,
                           public Game::Tutorial::ISceneLoadingStateRespondent,
                           public Game::Tutorial::IMetagameController,
                           public IOfferRewardHelper,
                           public PromoCode::IPromoCodeRoot {
public:
    using InventoryItem = MetagameTablesData::InventoryItems::InventoryItem;
    using GameItem = MetagameTablesData::InventoryItems::GameItem;
    using PlayerLevelRewardInfo = UI::Metagame::Windows::MainWindow::PlayerLevelRewardInfo;

    // The map-start routine; the loading window runs it once it has shown the map.
    void MapStart();
    // Fills the mission hand-over record, reports the start and asks the loading window for the mission's level.
    void StartLevel(const std::shared_ptr<BattleMissionInfo>& info);
    // The same for a tournament mission; the story chest and mission of an earlier start are cleared.
    void StartGameTournamentLevel(const std::shared_ptr<GameTournamentBattleMissionInfo>& info);
    // The "tutorial_end_step" report of a story start while at most ten story missions are finished.
    void SendToAnalytics();
    // An event's extra reward for each mission record; none while there is no events controller.
    std::optional<Price> GetAdditinalReward() const;
    // Restarts the raid refill schedule; nothing without a raid controller.
    void RestartRaidController();
    // The raid refill schedule on real time: wait for the refill, finish the pool, wait "DelayRaid", refill.
    Engine::Routine RefreshRaidController();
    bool raidScheduleRunning() const { return _raidCoroutine.isRunning(); }
    // Stands in for the battle window until it lands: runs the mission record's start action. The story points'
    // event is listened to in code; the raid sites' event names this method in the map scene.
    void OnOpenBattleWindow(std::shared_ptr<BattleMissionInfo> info);
    void RefreshStorylineMissions();
    // Queues one redraw of the inventory entry behind the entity type, once a window registers for it.
    void EntityForceRefresher(EntityType entityType);
    void CheckHaveSeenContent(EntityType entityType);
    // Walks the unlock table when the progress changed: pushes each row's state to the views, then to the root.
    void UnlockContent();
    // Waits until the inventory has no queued view refresh, then opens the window.
    Engine::Routine OpenWindowByType(Data::MapScreenState state, Data::FromScreen from);

    Data::GlobalData* GetGlobalData() const override { return _globalData.Get(); }
    IQuestController* GetQuestController() const { return _controllers.quests.get(); }
    IGameEventsController* GetGameEventsController() const { return _controllers.events.get(); }
    StorylineController* storylineController() const { return _controllers.storyline.get(); }
    Offers::OffersController* offersController() const { return _offersController.Get(); }
    PromoCode::PromoCodeController* promocodesController() const { return _promocodesController.Get(); }
    // The controller slots; building a controller means giving its slot a factory before the start.
    MapControllerSlots& controllerSlots() { return _controllers; }
    const std::vector<TutorialStepType>& restartEquipSteps() const { return _restartEquipSteps; }
    bool dataInited() const { return _dataInited; }
    bool raidControllerUnlocked() const { return _raidControllerUnlocked; }
    bool questControllerUnlocked() const { return _questControllerUnlocked; }
    bool subscriptionsControllerUnlocked() const { return _subscriptionsControllerUnlocked; }
    bool gameTournamentControllerUnlocked() const { return _gameTournamentControllerUnlocked; }

    // Developer tools: a forced lottery reward.
    void SetDebugLotteryRewardID(const std::string& rewardID);
    void SetUseDebugLotteryReward(bool useDebugReward);

    void SetMetagameUIController(UI::Metagame::MetaGameUIController* controller) { _metagameUIController = controller; }
    void SetStartSceneConfig(Data::StartSceneConfig* config) { _startSceneConfig = config; }
    void SetTutorialManager(Game::Tutorial::TutorialManager* tutorialManager);

    // Queries and the start-steps chain.
    bool IsContentUnlocked(EntityType entityType) const override;
    bool IsStorylineMissionFinishedCount(std::int32_t count) const override;
    bool HasPlayerHelper() const override;
    bool CheckOperationItem(const std::string& itemID,
                            Game::Tutorial::OperationItemType operationItemType) const override;
    std::string GetItemIDByItemType(MetagameTablesData::ItemType itemType) const override;
    bool HasCurrency(const Price& price) const override;
    bool IsGameLoadingStateFinish(StartStepState state) const override;
    const MetagameTablesData::MetagameData* GetMetagameData() const override;
    const MetagameTablesData::LotteryRewardData* GetPlayerHelperRewardData(std::string_view itemId) const override;
    std::optional<Store::PlayerHelperInfo> GetPlayerHelperInfo(std::string_view phID) const override;
    const MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData*
    GetPlayerHelperAbilityData(std::string_view phID) const override;
    // Shows the text pop-up and lasts until it is dismissed; suited to be queued as a start step.
    Engine::Routine ShowDialog(UI::Metagame::MetagameTextSettingType type);
    bool IsDialogShown() const { return _show; }
    void CreateStartSteps();
    // Queues the story dialog, then runs the chain.
    void StartStartSteps();
    void DisposeStartSteps();
    StartStepsController* GetStartStepsController() const { return _startStepsController.get(); }
    // "tutorial_end_step" with the given "ItemID".
    void ReportTutorialEndStep(const std::string& itemID);

    // The item side: the inventory's view refreshers, the player level-up and the item operations.
    Inventory::Inventory* GetInventory() override { return _inventory; }
    // Registers the refreshers of the currencies, the player level and experience, the tournament rating, the hero
    // equipment and the cards, once per map scene before the inventory is initialised for it.
    void RegisterInventoryItemRefreshers();
    // Registers or removes the cards' add hook; the card refresher is registered with the hook only.
    void RegisterCurrencyCards(Inventory::OperationType operationType);
    void RefreshPlayerExperience(InventoryItem* entry, GameItem* item);
    void RefreshCurrency(InventoryItem* entry, GameItem* item);
    void RefreshPlayerLevel(InventoryItem* entry, GameItem* item);
    void RefreshTournament(InventoryItem* entry, GameItem* item);
    void RefreshEquipmentItem(InventoryItem* entry, GameItem* item);
    void RefreshCurrencyCards(InventoryItem* entry, GameItem* item);
    // Two seconds of real time, then the dialog.
    Engine::Routine ShowLevelUpDialogWithDelay(PlayerLevelRewardInfo info);
    // Opens the level-up window and lasts until no level-up is pending and the window is closed.
    Engine::Routine ShowLevelUpDialog(PlayerLevelRewardInfo info);
    bool CheckLevelUpFinished() const;
    void LevelUpWindowClose() { _levelUpWindowOpened = false; }
    bool levelUpWindowOpened() const { return _levelUpWindowOpened; }
    void CreateItem(const std::string& id) override;
    void UpgradeItem(const std::string& id) override;
    // The upgrade paid in emeralds: the level's price exchanged into one emerald amount.
    void UpgradeItemGems(const std::string& id) override;
    void UnlockItem(const std::string& id) override;
    bool CheckUnlockItem(const std::string& id) const;
    bool CheckEquipedItem(const std::string& id) const;
    // Queues a view refresh of every inventory entry.
    void SetModifiedItems();

    HALVO_FIELDS(MetagameController, HALVO_FIELD(_startSceneConfig, "_startSceneConfig"),
                 HALVO_FIELD(_metagameUIController, "_metagameUIController"),
                 HALVO_FIELD(_tutorialManager, "_tutorialManager"),
                 HALVO_FIELD(_restartEquipSteps, "_restartEquipSteps"),
                 HALVO_FIELD(_offersController, "_offersController"),
                 HALVO_FIELD(_promocodesController, "_promocodesController"),
                 HALVO_FIELD(_purchaseMessages, "_purchaseMessages"))

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

private:
    Engine::Routine MapStartRoutine();
    void LoadStartScene();
    void SetControllerGates();
    std::unique_ptr<StorylineController> CreateStorylineController();
    std::unique_ptr<IHeroesController> CreateHeroesController();
    bool HasPlayerLevel() const;
    void RegisterEntityRefreshers();
    void MiningBuildingUnlock(bool unlock, BuildingType buildingType);
    // The hand-over lines every mission start shares; `fillOwn` adds the kind's own, then the start is reported
    // and the level loaded through the loading window.
    void HandOverMission(Game::MissionProgressModel& record, const BaseMissionInfo& info, const std::string& missionID,
                         std::int32_t playerHelperChargeCount,
                         const std::function<void(Game::MissionProgressModel&)>& fillOwn);
    void RefreshInventory();
    // The inventory's money dialogs open on this map's UI while it is loaded.
    void BindInventoryDialogs();
    // The cards' add hook: an add crossing an opened item's threshold grants its cards too.
    void CurrencyCardsAdded(const BaseCounterInfo& info);
    // The player level past which no level-up applies: "MaxPlayerLevel" or the table's last row.
    bool IsLastPlayerLevel(std::int32_t level) const;
    // The offers' products, packed with the tables, go to the store service; unpacked content has none.
    void RegisterOfferProducts(Data::GlobalData& globalData);
    void ListenToOpenBattleWindow();
    UI::Map::OpenBattleWindow* openBattleWindow() const;

    Engine::ObjectRef<Data::StartSceneConfig> _startSceneConfig;
    Engine::ObjectRef<Data::GlobalData> _globalData;
    Engine::ObjectRef<UI::Metagame::MetaGameUIController> _metagameUIController;
    Engine::ObjectRef<Game::Tutorial::TutorialManager> _tutorialManager;
    std::vector<TutorialStepType> _restartEquipSteps;
    Engine::ObjectRef<Offers::OffersController> _offersController;
    Engine::ObjectRef<PromoCode::PromoCodeController> _promocodesController;
    // The offers' purchase texts for the UI controller's pop-up.
    Engine::ObjectRef<Offers::PurchaseMessages> _purchaseMessages;
    MapControllerSlots _controllers;
    MetagameTablesData::MetagameData* _metagameData = nullptr;
    Inventory::Inventory* _inventory = nullptr;
    GameProgressModel* _gameProgress = nullptr;
    Engine::ObjectRef<Game::MissionProgressModel> _missionProgress;
    Engine::ObjectRef<Data::LoadingWindow> _loadingWindow;
    bool _dataInited = false;
    bool _raidControllerUnlocked = false;
    bool _questControllerUnlocked = false;
    bool _subscriptionsControllerUnlocked = false;
    bool _gameTournamentControllerUnlocked = false;
    std::map<EntityType, std::function<void(bool)>> _entityRefreshers;
    // The start scene asked for when the map opened on its own; nobody waits for it.
    std::optional<Engine::Task<Engine::Scene>> _startSceneLoad;
    // Until the battle window lands, a mission button's open-battle event starts its mission directly.
    bool _listensToOpenBattle = false;

    // The running raid refill schedule.
    Engine::Coroutine _raidCoroutine;

    // Queries and the start-steps chain.
    friend class MapStartStepsHost;
    std::unique_ptr<MapStartStepsHost> _startStepsHost;
    std::unique_ptr<StartStepsController> _startStepsController;
    bool _show = false;

    // A level-up window is showing or queued.
    bool _levelUpWindowOpened = false;

    // Bound to the inventory from the first frame to the map's destruction.
    std::unique_ptr<UI::Metagame::InventoryDialogProvider> _inventoryDialogs;
};

} // namespace Metagame
