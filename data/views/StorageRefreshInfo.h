#pragma once

#include "data/tables/StorageBuildingItem.h"
#include "data/tables/UpgradeState.h"
#include "data/views/BaseRefreshInfo.h"

#include <memory>
#include <string>

namespace Metagame {

// The storage building's levels, pushed by the buildings controller under the storage's entity type.
class StorageRefreshInfo : public BaseRefreshInfo {
public:
    std::string ItemID;
    std::shared_ptr<const MetagameTablesData::InventoryItems::StorageBuildingItem> Item;
    // Empty at the top level.
    std::shared_ptr<const MetagameTablesData::InventoryItems::StorageBuildingItem> NextItem;
    MetagameTablesData::InventoryItems::UpgradeState UpgradeViewState{};
};

} // namespace Metagame
