/*
 * Keeps the storage's current row and shows it, with the next level, to the registered views. A
 * new row and a new view both lead to Refresh, which builds one record and pushes it at once, with
 * no store lookup or waiting.
 */
#include "metagame/buildings/StorageBuilding.h"

#include "metagame/buildings/BuildingUtils.h"
#include "metagame/buildings/IBuildingHelper.h"

#include "data/views/StorageRefreshInfo.h"

#include <memory>

namespace Metagame::Buildings {

namespace {

using MetagameTablesData::InventoryItems::UpgradeState;

} // namespace

StorageBuilding::StorageBuilding(BuildingType buildingType, IBuildingHelper* buildingHelper)
    : BaseBuilding(buildingType)
    , _buildingHelper(buildingHelper) {}

// Id and row change together before the refresh, since GetNextItem searches by the id.
void StorageBuilding::SetStorageBuildingItem(const std::string& storageItemID, const StorageBuildingItem* row) {
    _storageItemID = storageItemID;
    _storageItem = row;
    Refresh();
}

const StorageBuilding::StorageBuildingItem* StorageBuilding::GetNextItem() const {
    return BuildingUtils::GetNextItem<StorageBuildingItem>(*_buildingHelper, _storageItemID);
}

// Does nothing until both a row and a view exist, so the two may arrive in either order.
void StorageBuilding::Refresh() {
    if (_storageItem == nullptr || _refreshAction.empty())
        return;
    auto info = std::make_shared<StorageRefreshInfo>();
    const StorageBuildingItem* next = GetNextItem();
    info->ItemID = _storageItemID;
    info->Item = BuildingUtils::Unowned(_storageItem);
    info->NextItem = BuildingUtils::Unowned(next);
    // Without a next row the state is MaxUpgrade, and the player's level is not needed.
    info->UpgradeViewState = next ? next->GetUpgradeState(_buildingHelper->GetPlayerLevel()) : UpgradeState::MaxUpgrade;
    _refreshAction.Push(info);
}

void StorageBuilding::RegisterRefreshAction(const Refresher& refresher) {
    _refreshAction.Add(refresher);
    Refresh();
}

void StorageBuilding::UnregisterRefreshAction(const Refresher& refresher) {
    _refreshAction.Remove(refresher);
}

} // namespace Metagame::Buildings
