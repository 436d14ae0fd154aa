#pragma once

#include "game/player/IPlayerInventory.h"

namespace Metagame::Inventory {
class Inventory;
}

namespace Game::Player {

// The player's inventory as the hero reads it. Borrows the inventory, which outlives the mission.
class PlayerInventoryAdapter final : public IPlayerInventory {
public:
    explicit PlayerInventoryAdapter(Metagame::Inventory::Inventory& inventory)
        : _inventory(inventory) {}

    Metagame::MetagameTablesData::InventoryItems::InventoryItem*
    GetItemByCurrencyType(Metagame::CurrencyType currencyType) override;
    std::vector<Metagame::Inventory::EquipedInfo> GetEquipedItems(Metagame::HeroType heroType) override;
    void RemoveItem(Metagame::MetagameTablesData::InventoryItems::InventoryItem* item, std::int32_t count,
                    Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason reason) override;

private:
    Metagame::Inventory::Inventory& _inventory;
};

} // namespace Game::Player
