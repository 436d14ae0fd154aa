#pragma once

#include "data/ChangeAmountReason.h"
#include "data/CurrencyType.h"
#include "data/InventoryItem.h"

namespace Game::Player {

// What the hero reads of the player's inventory. Implemented by PlayerInventoryAdapter over the inventory of the
// game data; a mission may run without an inventory at all.
class IPlayerInventory {
public:
    virtual ~IPlayerInventory() = default;
    // The entry holding that currency, or none.
    virtual Metagame::MetagameTablesData::InventoryItems::InventoryItem*
    GetItemByCurrencyType(Metagame::CurrencyType currencyType) = 0;
    // Takes `count` from the entry, with its change hooks and statistics.
    virtual void RemoveItem(Metagame::MetagameTablesData::InventoryItems::InventoryItem* entry, std::int32_t count,
                            Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason reason) = 0;
};

} // namespace Game::Player
