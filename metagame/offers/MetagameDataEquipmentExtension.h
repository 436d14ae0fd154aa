#pragma once

#include "metagame/offers/EquipmentViewData.h"
#include "metagame/offers/OfferItem.h"

#include "data/models/ItemType.h"

#include <span>
#include <vector>

namespace Metagame::MetagameTablesData {

class IMetagameData;

namespace InventoryItems {
class MiningBuildingItem;
}

// What offer pages read of the catalogue about offered equipment and buildings; each keeps the items' order.
namespace MetagameDataEquipmentExtension {

// One cell's data per item whose catalogue item has an equipment row at the item's count (its level); the rest are
// skipped.
std::vector<Offers::EquipmentViewData> EquipmentFiler(const IMetagameData& metagameData,
                                                      std::span<const Offers::OfferItem> items);
// Per item, the first building row of the catalogue item whose level is the item's count; the rest are skipped.
std::vector<const InventoryItems::MiningBuildingItem*> MiningBuildingsFiler(const IMetagameData& metagameData,
                                                                            std::span<const Offers::OfferItem> items);
// The list is not empty and every item's catalogue item has that type; an item the catalogue lacks has none.
bool IsItemOfItemType(const IMetagameData& metagameData, std::span<const Offers::OfferItem> items, ItemType type);

} // namespace MetagameDataEquipmentExtension

} // namespace Metagame::MetagameTablesData
