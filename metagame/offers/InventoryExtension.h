#pragma once

namespace Metagame::MetagameTablesData {
class MetagameData;
}

namespace Metagame::Offers {
class OfferItem;
}

namespace Metagame::Inventory {

class Inventory;

// Whether the player already has what an offer item grants: its building level first for a building, then an
// entry that is opened, unlocked, equipped or counted. Used by the offers controller and the price button.
bool IsItemOwned(const Inventory& inventory, const MetagameTablesData::MetagameData& metagameData,
                 const Offers::OfferItem& item);
// The item names a catalogue building whose level rows include the item's count as a level, and the player's
// entry is opened, unlocked, equipped or at least at that row's position.
bool IsBuildingLevelOwned(const Inventory& inventory, const MetagameTablesData::MetagameData& metagameData,
                          const Offers::OfferItem& item);

} // namespace Metagame::Inventory
