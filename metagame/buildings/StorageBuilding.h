#pragma once

#include "metagame/buildings/BaseBuilding.h"
#include "metagame/buildings/BuildingRefreshers.h"

#include "data/tables/StorageBuildingItem.h"

#include <string>

namespace Metagame::Buildings {

class IBuildingHelper;

// The storage building: shows its level rows; its limits reach the farm, the mine and the inventory through the
// controller.
class StorageBuilding final : public BaseBuilding {
public:
    using StorageBuildingItem = MetagameTablesData::InventoryItems::StorageBuildingItem;

    // The helper outlives the building.
    StorageBuilding(BuildingType buildingType, IBuildingHelper* buildingHelper);

    // The row belongs to the tables, which outlive the building.
    void SetStorageBuildingItem(const std::string& storageItemID, const StorageBuildingItem* row);
    // Null at the top level or when the entry, the catalogue item or a storage row is missing.
    const StorageBuildingItem* GetNextItem() const;

    void Refresh() override;
    void RegisterRefreshAction(const Refresher& refresher) override;
    void UnregisterRefreshAction(const Refresher& refresher) override;

private:
    IBuildingHelper* _buildingHelper;
    const StorageBuildingItem* _storageItem = nullptr;
    std::string _storageItemID;
    BuildingRefreshers _refreshAction;
};

} // namespace Metagame::Buildings
