#pragma once

#include "data/models/InventoryItem.h"
#include "data/tables/GameItem.h"

namespace Metagame::Buildings {

class BuildingUtils final {
public:
    BuildingUtils() = delete;

    // Both present and the entry's count is at the item's last level row.
    static bool IsMaxLevel(const MetagameTablesData::InventoryItems::InventoryItem* invItem,
                           const MetagameTablesData::InventoryItems::GameItem* gItem);
};

} // namespace Metagame::Buildings
