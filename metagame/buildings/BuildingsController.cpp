/*
 * Ties the inventory to the town's buildings. A change to a building item arrives through an
 * inventory callback, the row for its level is looked up, and the row goes to the matching
 * building, which is created on first need and then connected to its view's refresher. The
 * remaining methods are the buildings' way back to the tables, the inventory, the saved state and
 * the purchase host. The pointers given to the constructor are borrowed; Dispose nulls them, and
 * the handlers test for null before they touch a building.
 */
#include "metagame/buildings/BuildingsController.h"

#include "metagame/buildings/MiningBuilding.h"
#include "metagame/buildings/StorageBuilding.h"

#include "data/inventory/Inventory.h"
#include "data/models/BuildingsModel.h"
#include "data/models/CurrencyType.h"
#include "data/models/GameProgressModel.h"
#include "data/models/IncrementCounterInfo.h"
#include "data/models/StoreStatisticsModel.h"
#include "data/saves/SavedBuildingModel.h"
#include "data/tables/MetagameData.h"
#include "data/tables/MetagameDataUtils.h"
#include "data/tables/PlayerLevelData.h"
#include "metagame/iap/IAPUtils.h"
#include "ui/metagame/MetaGameUIController.h"
#include "ui/metagame/RefreshItemInfo.h"

#include "core/time/GameDateTime.h"

#include <algorithm>

namespace Metagame::Buildings {

namespace {

using MetagameTablesData::ItemType;
using MetagameTablesData::MetagameDataUtils;
using MetagameTablesData::InventoryItems::MiningBuildingItem;
using MetagameTablesData::InventoryItems::StorageBuildingItem;

} // namespace

BuildingsController::BuildingsController(MetagameTablesData::MetagameData* metagameData,
                                         Inventory::Inventory* inventory, GameProgressModel* gameProgressModel,
                                         UI::Metagame::MetaGameUIController* metagameUIController,
                                         StoreStatisticsModel* storeStatisticsModel, BuildingsModel* buildingsModel,
                                         Data::SaveLoad* savedState, std::shared_ptr<IAP::IIAPHost> iapHost)
    : _metagameData(metagameData)
    , _inventory(inventory)
    , _gameProgressModel(gameProgressModel)
    , _metagameUIController(metagameUIController)
    , _buildingsModel(buildingsModel)
    , _storeStatisticsModel(storeStatisticsModel)
    , _savedState(savedState)
    , _iapHost(std::move(iapHost))
    , _self(std::make_shared<BuildingsController*>(this)) {
    // Without an inventory there is nothing to subscribe to, so no handler is registered and
    // buildings appear only when asked for by type.
    if (_inventory == nullptr)
        return;
    using Method = void (BuildingsController::*)(InventoryItem*, GameItem*);
    // The callbacks hold a weak handle instead of this, because the inventory may still call them
    // once the controller is gone.
    const std::weak_ptr<BuildingsController*> self = _self;
    const auto bind = [self](Method method) {
        return [self, method](InventoryItem* invItem, GameItem* gItem) {
            // Two cases end here quietly: the lock fails once the controller is destroyed, and the
            // pointer inside is null once Dispose has run.
            if (const auto locked = self.lock(); locked && *locked)
                ((*locked)->*method)(invItem, gItem);
        };
    };
    _inventory->RegisterRefrefreshByItemType(ItemType::CurrencyPlayerExperience,
                                             bind(&BuildingsController::RefreshPlayerExperience));
    _inventory->RegisterRefrefreshByItemType(ItemType::StorageBuilding,
                                             bind(&BuildingsController::RefreshStorageBuilding));
    // One handler serves all four item types, as the level row itself names the building it
    // belongs to.
    for (ItemType type :
         {ItemType::HerbageBuilding, ItemType::MetalBuilding, ItemType::GemsBuilding, ItemType::LibraryBuilding})
        _inventory->RegisterRefrefreshByItemType(type, bind(&BuildingsController::RefreshMiningBuilding));
    // This callback runs before the add is carried out. It captures this directly, so its
    // registration must not outlive the controller; Dispose resets the hook for that reason.
    _gemsBuildingHook = _inventory->RegisterPreOperationActionByItemTypeScoped(
        Inventory::InventoryOperationType::Add, ItemType::GemsBuilding,
        [this](const BaseCounterInfo& e) { GemsBuildingPreOperationAction(e); });
}

BuildingsController::~BuildingsController() {
    Dispose();
}

// May run more than once: the destructor calls it again after an explicit call and then finds
// empty lists and null pointers. The purchase host is not dropped here, so GetIAPHost still
// answers afterwards.
void BuildingsController::Dispose() {
    _gemsBuildingHook.Reset();
    // Refresh actions are cleared while the buildings still exist, so none of them can push to a
    // view during teardown.
    for (const auto& building : _buildings)
        building->ClearRefreshAction();
    _buildings.clear();
    _viewRefreshers.clear();
    // Nulling the shared pointer turns the inventory callbacks into no-ops even though the
    // controller object is still alive.
    if (_self)
        *_self = nullptr;
    _metagameData = nullptr;
    _inventory = nullptr;
    _gameProgressModel = nullptr;
    _metagameUIController = nullptr;
    _buildingsModel = nullptr;
    _storeStatisticsModel = nullptr;
    _savedState = nullptr;
}

// Never returns null: a type not met before gets a MiningBuilding. The first match may also be a
// StorageBuilding, which is why callers cast the result and test it. The pointer survives growth
// of the list, since the list holds unique_ptrs.
BaseBuilding* BuildingsController::GetBuildingByType(BuildingType type) {
    const auto found = std::find_if(_buildings.begin(), _buildings.end(),
                                    [type](const auto& building) { return building->GetBuildingType() == type; });
    if (found != _buildings.end())
        return found->get();
    return _buildings.emplace_back(std::make_unique<MiningBuilding>(type, this)).get();
}

void BuildingsController::MiningBuildingUnlock(bool unlock, BuildingType type) {
    // Tested before the lookup, because the lookup would create a building whose request for saved
    // state throws when there is no model.
    if (_buildingsModel == nullptr)
        return;
    if (auto* mining = dynamic_cast<MiningBuilding*>(GetBuildingByType(type)))
        mining->SetUnlock(unlock);
}

void BuildingsController::RegisterRefreshBuilding(BuildingType type, const BaseBuilding::Refresher& refresher) {
    if (_buildingsModel != nullptr)
        GetBuildingByType(type)->RegisterRefreshAction(refresher);
}

void BuildingsController::UnregisterRefreshBuilding(BuildingType type, const BaseBuilding::Refresher& refresher) {
    if (_buildingsModel != nullptr)
        GetBuildingByType(type)->UnregisterRefreshAction(refresher);
}

// The inventory count is the level, so an entry with count 3 yields the data for level 3. Null
// comes back when the entry, the item or the row is missing, or when the row is of another kind
// than T.
template <class T> const T* BuildingsController::LevelRow(const InventoryItem* invItem, const GameItem* gItem) const {
    if (invItem == nullptr || gItem == nullptr)
        return nullptr;
    return dynamic_cast<const T*>(gItem->GetItemData(invItem->Count()));
}

void BuildingsController::RegisterViewRefresher(BaseBuilding& building) {
    if (_metagameUIController == nullptr)
        return;
    const BuildingType type = building.GetBuildingType();
    // The registry hands out a new combined callback each time: the one held before goes, so no view is told twice.
    if (const auto held = _viewRefreshers.find(type); held != _viewRefreshers.end()) {
        // The old callback must be taken off the building before the map forgets it, since the map
        // holds the copy needed to find it again.
        building.UnregisterRefreshAction(held->second);
        _viewRefreshers.erase(held);
    }
    const BaseBuilding::Refresher refresher =
        _metagameUIController->GetEntityTypeRefresher(MetagameDataUtils::GetEntityType(type));
    // With no view for this entity type the building is left without a view refresher, the former
    // one having been removed above.
    if (!refresher)
        return;
    _viewRefreshers.emplace(type, refresher);
    building.RegisterRefreshAction(refresher);
}

void BuildingsController::RefreshMiningBuilding(InventoryItem* invItem, GameItem* gItem) {
    if (_buildingsModel == nullptr)
        return;
    const auto* row = LevelRow<MiningBuildingItem>(invItem, gItem);
    if (row == nullptr)
        return;
    // The building type comes from the row and not from the item type that triggered the callback.
    auto* building = dynamic_cast<MiningBuilding*>(GetBuildingByType(row->GetBuildingType()));
    if (building == nullptr)
        return;
    building->SetMiningBuildingItem(gItem->ID(), row);
    RegisterViewRefresher(*building);
}

void BuildingsController::RefreshStorageBuilding(InventoryItem* invItem, GameItem* gItem) {
    if (_buildingsModel == nullptr)
        return;
    const auto* row = LevelRow<StorageBuildingItem>(invItem, gItem);
    if (row == nullptr)
        return;
    // The farm and the mine are created here if they do not exist yet, so they receive their
    // limits even when the storage item is refreshed before their own items.
    if (auto* farm = dynamic_cast<MiningBuilding*>(GetBuildingByType(BuildingType::Ferma)))
        farm->SetStorageBuildingItem(row->HerbageStorageLimit());
    if (auto* mine = dynamic_cast<MiningBuilding*>(GetBuildingByType(BuildingType::Mine)))
        mine->SetStorageBuildingItem(row->MetalStorageLimit());
    // Reached as an inventory callback, this has a non-null inventory: the handler is registered
    // only with one, and Dispose nulls it together with the buildings model tested above.
    _inventory->SetStorageLimits(row->HerbageStorageLimit(), row->MetalStorageLimit());
    PushStorageLimit(invItem->ID(), EntityType::HerbageStorage, row->HerbageStorageLimit());
    PushStorageLimit(invItem->ID(), EntityType::MetalStorage, row->MetalStorageLimit());

    // One storage object serves every level; the last record pushed is what the view shows.
    const BuildingType type = row->GetBuildingType();
    // Type alone is not enough here: GetBuildingByType may already have made a MiningBuilding for
    // this type, and the cast below needs a real StorageBuilding. In that case both stay in the
    // list, and lookups by type alone return the earlier one.
    auto found = std::find_if(_buildings.begin(), _buildings.end(), [type](const auto& building) {
        return building->GetBuildingType() == type && dynamic_cast<StorageBuilding*>(building.get()) != nullptr;
    });
    if (found == _buildings.end()) {
        _buildings.push_back(std::make_unique<StorageBuilding>(type, this));
        // The iterator is taken again because push_back may have moved the list's storage.
        found = std::prev(_buildings.end());
    }
    auto& storage = static_cast<StorageBuilding&>(**found);
    storage.SetStorageBuildingItem(gItem->ID(), row);
    RegisterViewRefresher(storage);
}

// The record is built only when a refresher exists for the entity type; otherwise the limit is
// dropped without notice.
void BuildingsController::PushStorageLimit(const std::string& itemID, EntityType entityType, std::int32_t limit) {
    if (_metagameUIController == nullptr || !_metagameUIController->GetEntityTypeRefresher(entityType))
        return;
    _metagameUIController->Refresh(entityType,
                                   std::make_shared<UI::Metagame::RefreshItemInfo>(itemID, entityType, limit));
}

void BuildingsController::RefreshPlayerExperience(InventoryItem* invItem, GameItem*) {
    if (_metagameData == nullptr || invItem == nullptr)
        return;
    const auto* level = _metagameData->GetPlayerLevelData(GetPlayerLevel());
    // Buildings are refreshed once the experience reaches the current level's figure: with 100 in
    // the row, a count of 99 stops here and 100 goes on.
    if (level == nullptr || invItem->Count() < level->Experience())
        return;
    for (const auto& building : _buildings)
        building->Refresh();
}

void BuildingsController::GemsBuildingPreOperationAction(const BaseCounterInfo& e) {
    const auto* increment = dynamic_cast<const IncrementCounterInfo*>(&e);
    // Just a real increase resets the clock: a record of another kind or a count of 0 leaves the
    // saved time alone.
    if (increment == nullptr || increment->Count < 1 || _buildingsModel == nullptr)
        return;
    // The later of the two saved times wins, so production counts from now and what was made is given up.
    _buildingsModel->GetBuildingModel(BuildingType::Quarry).LastTakeTime = Halvo::Core::TimeUtils::GameDateTime::Now();
}

// The accessors from here on forward to the borrowed objects, and a missing one gives null or no
// action, so buildings must expect a null item or entry.
BuildingsController::GameItem* BuildingsController::GetGameItem(const std::string& id) {
    return _metagameData ? _metagameData->GetGameItem(id) : nullptr;
}

BuildingsController::InventoryItem* BuildingsController::GetInventoryItem(const std::string& id) {
    return _inventory ? _inventory->GetItem(id) : nullptr;
}

void BuildingsController::AddInventoryItem(const std::string& id, std::int32_t count, Reason reason) {
    if (_inventory != nullptr)
        _inventory->AddItem(id, count, reason);
}

std::int32_t BuildingsController::GetPlayerLevel() {
    const InventoryItem* level = _inventory ? _inventory->GetItemByCurrencyType(CurrencyType::PlayerLevel) : nullptr;
    // -1 stands for an unknown level, when there is no inventory or it has no level entry;
    // RefreshPlayerExperience then stops if the tables have no row for it.
    return level ? level->Count() : -1;
}

// Returns a reference and so cannot report a missing model as null; it throws instead. Handlers
// that may create a building test the model first.
BuildingModel& BuildingsController::GetBuildingModel(BuildingType type) {
    if (_buildingsModel == nullptr)
        throw std::logic_error("BuildingsController: a building asked for its saved state without a buildings model; "
                               "give the controller the saved state's BuildingsModel");
    return _buildingsModel->GetBuildingModel(type);
}

void BuildingsController::UseEntity(EntityType entityType) {
    const BuildingType type = MetagameDataUtils::GetBuildingType(entityType);
    // Unlike GetBuildingByType, this search does not create anything: using an entity whose
    // building has not appeared yet does nothing.
    const auto found = std::find_if(_buildings.begin(), _buildings.end(),
                                    [type](const auto& building) { return building->GetBuildingType() == type; });
    if (found != _buildings.end())
        (*found)->Use();
}

void BuildingsController::SetModified(const std::string& itemID) {
    if (_inventory != nullptr)
        _inventory->SetModified(itemID, true);
}

void BuildingsController::PlayerPay() {
    if (_storeStatisticsModel != nullptr)
        _storeStatisticsModel->PlayerPay();
}

std::string BuildingsController::GetLastMissionID() {
    return IAP::IAPUtils::GetLastMissionID(_gameProgressModel);
}

// A host given to the constructor takes precedence over the game-wide one.
std::shared_ptr<IAP::IIAPHost> BuildingsController::GetIAPHost() {
    return _iapHost ? _iapHost : IAP::IAPUtils::GameHost();
}

// Null when the controller was given no saved state or has been disposed.
std::shared_ptr<const IBuildingModel> BuildingsController::GetSavedBuildingView(BuildingType type) {
    return _savedState ? Data::SavedBuildingModel::Of(*_savedState, type) : nullptr;
}

} // namespace Metagame::Buildings
