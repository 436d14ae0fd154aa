/*
 * Decides whether an offer item is already owned by comparing the player's inventory entry with
 * the catalogue. Buildings pass two tests, the level test and then the general entry test, while
 * other items take only the second.
 */
#include "metagame/offers/InventoryExtension.h"

#include "metagame/offers/OfferItem.h"

#include "data/inventory/Inventory.h"
#include "data/tables/GameItem.h"
#include "data/tables/MetagameData.h"
#include "data/tables/MetagameDataUtils.h"
#include "data/tables/MiningBuildingItem.h"

namespace Metagame::Inventory {
namespace {

bool Flagged(const MetagameTablesData::InventoryItems::InventoryItem& entry) {
    return entry.Opened() || entry.Unlock() || entry.Equiped();
}

} // namespace

bool IsItemOwned(const Inventory& inventory, const MetagameTablesData::MetagameData& metagameData,
                 const Offers::OfferItem& item) {
    const auto* gameItem = metagameData.GetGameItem(item.id());
    // The level test can only reject: a building that passes still needs a flag or a positive
    // count below.
    if (gameItem && MetagameTablesData::MetagameDataUtils::IsBuilding(gameItem->GetItemType()) &&
        !IsBuildingLevelOwned(inventory, metagameData, item))
        return false;
    const auto* entry = inventory.GetItem(item.id());
    return entry && (Flagged(*entry) || entry->Count() > 0);
}

bool IsBuildingLevelOwned(const Inventory& inventory, const MetagameTablesData::MetagameData& metagameData,
                          const Offers::OfferItem& item) {
    const auto* gameItem = metagameData.GetGameItem(item.id());
    if (!gameItem)
        return false;
    // The position among the building's level rows only; rows of other kinds do not count.
    int target = -1;
    int position = 0;
    for (const auto* row : gameItem->ItemDataList()) {
        const auto* level = dynamic_cast<const MetagameTablesData::InventoryItems::MiningBuildingItem*>(row);
        if (!level)
            continue;
        // The item's count is read as a level here, and the match is turned into a zero-based
        // position. With level rows 1, 2, 3 and a count of 2, the position is 1, so an unflagged
        // entry needs a count of at least 1.
        if (level->Level() == item.count()) {
            target = position;
            break;
        }
        ++position;
    }
    const auto* entry = inventory.GetItem(item.id());
    return entry && (Flagged(*entry) || entry->Count() >= target);
}

} // namespace Metagame::Inventory
