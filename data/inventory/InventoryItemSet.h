#pragma once

#include "data/inventory/OpenChestItemInfo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Metagame::Inventory {

// The generated contents of one chest.
struct InventoryItemSet {
    std::int32_t chestLevel = 0;
    std::string chestIcon;
    std::vector<OpenChestItemInfo> inventoryItems;
};

} // namespace Metagame::Inventory
