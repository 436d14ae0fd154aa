#pragma once

#include "metagame/offers/OfferItem.h"

#include "data/models/ItemType.h"

namespace Metagame::MetagameTablesData::InventoryItems {
class EquipmentItem;
}

namespace Metagame::Offers {

// What an equipment cell shows: the level row of the offered piece, the offer's item and the catalogue item type.
struct EquipmentViewData {
    const MetagameTablesData::InventoryItems::EquipmentItem* item = nullptr;
    OfferItem offerItem;
    MetagameTablesData::ItemType itemType = MetagameTablesData::ItemType::Unknown;
};

} // namespace Metagame::Offers
