#pragma once

#include "data/inventory/EquipParam.h"
#include "data/models/ChangeAmountReason.h"
#include "data/models/CurrencyType.h"
#include "data/models/HeroType.h"
#include "data/models/InventoryItem.h"
#include "game/player/IPlayerInventory.h"
#include "platform/runtime/Enum.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Halvo::Testing {

// The player's inventory as the battle sees it: the emerald entry (none unless a test makes one), what the test
// equips, and each removal as "remove <count> <reason>".
class InventoryDouble : public ::Game::Player::IPlayerInventory {
public:
    Metagame::MetagameTablesData::InventoryItems::InventoryItem*
    GetItemByCurrencyType(Metagame::CurrencyType currencyType) override {
        return currencyType == Metagame::CurrencyType::Emerald ? emeralds.get() : nullptr;
    }
    // Consumables and equipment: what the test equips.
    std::vector<Metagame::Inventory::EquipedInfo> GetEquipedItems(Metagame::HeroType) override { return equiped; }
    void RemoveItem(Metagame::MetagameTablesData::InventoryItems::InventoryItem* entry, std::int32_t count,
                    Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason reason) override {
        entry->Add(-count);
        removals.push_back("remove " + std::to_string(count) + " " + Runtime::EnumName(reason));
    }
    std::vector<std::string> removals;
    std::unique_ptr<Metagame::MetagameTablesData::InventoryItems::InventoryItem> emeralds;
    std::vector<Metagame::Inventory::EquipedInfo> equiped;
};

} // namespace Halvo::Testing
