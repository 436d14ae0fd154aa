#pragma once

#include "data/models/CurrencyType.h"
#include "data/models/InventoryItem.h"

namespace Metagame {

// What the price texts read of the player's inventory; Metagame::Inventory::Inventory implements it.
class IPriceInventory {
public:
    virtual ~IPriceInventory() = default;

    // The item that holds the currency; null when the inventory has none.
    virtual const MetagameTablesData::InventoryItems::InventoryItem*
    GetItemByCurrencyType(CurrencyType currencyType) const = 0;
    // Units of the currency per emerald, research included; 0 when it cannot be exchanged.
    virtual float GetExchangeRate(CurrencyType currencyType) const = 0;
};

} // namespace Metagame
