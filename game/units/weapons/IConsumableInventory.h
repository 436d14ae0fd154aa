#pragma once

#include "data/models/ChangeAmountReason.h"
#include "data/models/InventoryItem.h"

#include <cstdint>

namespace Game::Units::Weapons {

// The part of the player's inventory that battle consumables are spent from. Implemented by the hero's inventory
// adapter (game/player's PlayerInventoryAdapter) over the player's inventory.
class IConsumableInventory {
public:
    virtual ~IConsumableInventory() = default;
    // Nothing for none or a negative count; otherwise lowers the entry's count and reports the spend.
    virtual void RemoveItem(Metagame::MetagameTablesData::InventoryItems::InventoryItem* item, std::int32_t count,
                            Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason reason) = 0;
};

} // namespace Game::Units::Weapons
