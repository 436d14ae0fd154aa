/*
 * Tells whether an item is at its top level, the inventory entry's count being the level; null
 * input gives false.
 */
#include "metagame/buildings/BuildingUtils.h"

namespace Metagame::Buildings {

bool BuildingUtils::IsMaxLevel(const MetagameTablesData::InventoryItems::InventoryItem* invItem,
                               const MetagameTablesData::InventoryItems::GameItem* gItem) {
    return invItem != nullptr && gItem != nullptr && gItem->IsLevelMax(invItem->Count());
}

} // namespace Metagame::Buildings
