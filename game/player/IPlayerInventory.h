#pragma once

#include "data/inventory/EquipParam.h"
#include "data/models/ChangeAmountReason.h"
#include "data/models/CurrencyType.h"
#include "data/models/HeroType.h"
#include "data/models/InventoryItem.h"
#include "game/units/weapons/IConsumableInventory.h"

#include <vector>

namespace Game::Player {

// What the hero reads of the player's inventory. Implemented by PlayerInventoryAdapter over the inventory of the
// game data; a mission may run without an inventory at all.
class IPlayerInventory : public Units::Weapons::IConsumableInventory {
public:
    virtual ~IPlayerInventory() = default;
    // The entry holding that currency, or none.
    virtual Metagame::MetagameTablesData::InventoryItems::InventoryItem*
    GetItemByCurrencyType(Metagame::CurrencyType currencyType) = 0;

    // Consumables: the equipped items of that hero and of every hero, in inventory order; spending is
    // IConsumableInventory::RemoveItem.
    virtual std::vector<Metagame::Inventory::EquipedInfo> GetEquipedItems(Metagame::HeroType heroType) = 0;
};

} // namespace Game::Player
