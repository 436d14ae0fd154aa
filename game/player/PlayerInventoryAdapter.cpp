#include "game/player/PlayerInventoryAdapter.h"

#include "data/inventory/Inventory.h"

namespace Game::Player {

Metagame::MetagameTablesData::InventoryItems::InventoryItem*
PlayerInventoryAdapter::GetItemByCurrencyType(Metagame::CurrencyType currencyType) {
    return _inventory.GetItemByCurrencyType(currencyType);
}

} // namespace Game::Player
