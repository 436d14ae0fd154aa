/*
 * Forwards each inventory call of the hero unchanged to the borrowed inventory, so that hero code
 * depends only on the IPlayerInventory interface. It keeps no state or cache of its own, and every
 * check on items and counts is left to the inventory.
 */
#include "game/player/PlayerInventoryAdapter.h"

#include "data/inventory/Inventory.h"

namespace Game::Player {

Metagame::MetagameTablesData::InventoryItems::InventoryItem*
PlayerInventoryAdapter::GetItemByCurrencyType(Metagame::CurrencyType currencyType) {
    return _inventory.GetItemByCurrencyType(currencyType);
}

std::vector<Metagame::Inventory::EquipedInfo> PlayerInventoryAdapter::GetEquipedItems(Metagame::HeroType heroType) {
    return _inventory.GetEquipedItems(heroType);
}

void PlayerInventoryAdapter::RemoveItem(Metagame::MetagameTablesData::InventoryItems::InventoryItem* item,
                                        std::int32_t count,
                                        Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason reason) {
    _inventory.RemoveItem(item, count, reason);
}

} // namespace Game::Player
