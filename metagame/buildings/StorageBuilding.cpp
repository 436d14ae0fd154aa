#include "metagame/buildings/StorageBuilding.h"

#include "metagame/buildings/IBuildingHelper.h"

#include "data/views/StorageRefreshInfo.h"

#include <algorithm>
#include <memory>

namespace Metagame::Buildings {

namespace {

using MetagameTablesData::InventoryItems::UpgradeState;

// Rows belong to the tables, which outlive every record pushed.
std::shared_ptr<const StorageBuilding::StorageBuildingItem> Unowned(const StorageBuilding::StorageBuildingItem* row) {
    return std::shared_ptr<const StorageBuilding::StorageBuildingItem>(
        std::shared_ptr<const StorageBuilding::StorageBuildingItem>(), row);
}

} // namespace

StorageBuilding::StorageBuilding(BuildingType buildingType, IBuildingHelper* buildingHelper)
    : BaseBuilding(buildingType)
    , _buildingHelper(buildingHelper) {}

void StorageBuilding::SetStorageBuildingItem(const std::string& storageItemID, const StorageBuildingItem* row) {
    _storageItemID = storageItemID;
    _storageItem = row;
    Refresh();
}

const StorageBuilding::StorageBuildingItem* StorageBuilding::GetNextItem() const {
    const auto* entry = _buildingHelper->GetInventoryItem(_storageItemID);
    const auto* item = _buildingHelper->GetGameItem(_storageItemID);
    if (entry == nullptr || item == nullptr || item->IsLevelMax(entry->Count()))
        return nullptr;
    return dynamic_cast<const StorageBuildingItem*>(item->GetItemData(entry->Count() + 1));
}

void StorageBuilding::Refresh() {
    if (_storageItem == nullptr || _refreshAction.empty())
        return;
    auto info = std::make_shared<StorageRefreshInfo>();
    const StorageBuildingItem* next = GetNextItem();
    info->ItemID = _storageItemID;
    info->Item = Unowned(_storageItem);
    info->NextItem = Unowned(next);
    info->UpgradeViewState = next ? next->GetUpgradeState(_buildingHelper->GetPlayerLevel()) : UpgradeState::MaxUpgrade;
    const std::shared_ptr<BaseRefreshInfo> record = info;
    const std::vector<Refresher> refreshers = _refreshAction;
    for (const Refresher& refresher : refreshers)
        refresher(record);
}

void StorageBuilding::RegisterRefreshAction(const Refresher& refresher) {
    _refreshAction.push_back(refresher);
    Refresh();
}

void StorageBuilding::UnregisterRefreshAction(const Refresher& refresher) {
    const auto found = std::find(_refreshAction.begin(), _refreshAction.end(), refresher);
    if (found != _refreshAction.end())
        _refreshAction.erase(found);
}

} // namespace Metagame::Buildings
