#include "game/player/PlayerInventoryAdapter.h"

#include "data/inventory/Inventory.h"

namespace Game::Player {

Metagame::MetagameTablesData::InventoryItems::InventoryItem*
PlayerInventoryAdapter::GetItemByCurrencyType(Metagame::CurrencyType currencyType) {
    return _inventory.GetItemByCurrencyType(currencyType);
}

void PlayerInventoryAdapter::RemoveItem(Metagame::MetagameTablesData::InventoryItems::InventoryItem* entry,
                                        std::int32_t count,
                                        Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason reason) {
    _inventory.RemoveItem(entry, count, reason);
}

} // namespace Game::Player
