#pragma once

#include "data/models/BaseCounterInfo.h"
#include "data/models/ChangeAmountReason.h"
#include "data/models/InventoryItem.h"
#include "data/models/ItemType.h"
#include "data/tables/GameItem.h"
#include "data/tables/IMetagameData.h"

#include <cstdint>
#include <string_view>

namespace Metagame::Inventory {
class Inventory;
}

namespace Metagame {

// Item operations shared by the map root, the laboratory and research. Each one does nothing when the inventory
// entry, the catalogue item or its data row is missing; paying and the exchange window are the inventory's.
class ControllerUtils final {
public:
    using IMetagameData = MetagameTablesData::IMetagameData;
    using InventoryItem = MetagameTablesData::InventoryItems::InventoryItem;
    using GameItem = MetagameTablesData::InventoryItems::GameItem;
    using ItemType = MetagameTablesData::ItemType;
    using Reason = MetagameTablesData::InventoryItems::ChangeAmountReason;

    ControllerUtils() = delete;

    // Makes `count` of a consumable by paying its first row's price.
    static void CreateItem(const IMetagameData& metagameData, Inventory::Inventory& inventory, std::string_view itemID,
                           std::int32_t count);
    // Pays the current level's row and raises the level (the entry count) by one.
    static void UpgradeItem(const IMetagameData& metagameData, Inventory::Inventory& inventory,
                            std::string_view itemID);
    // Unlocks the entry and reports it to analytics.
    static void UnlockItem(Inventory::Inventory& inventory, std::string_view id, Reason reason);
    // Refresher of a card type: keeps the card count at least at what the already opened equipment needed.
    static void RefreshCurrencyCards(const IMetagameData& metagameData, Inventory::Inventory& inventory,
                                     InventoryItem* cardEntry, GameItem* cardItem);
    // Hook run before cards are added: an add that crosses an opened item's threshold grants its cards as well.
    static void RefreshCurrencyCards(const IMetagameData& metagameData, Inventory::Inventory& inventory,
                                     const BaseCounterInfo& info);
    // Queues the view refresh of every catalogue item of the type.
    static void SetModified(const IMetagameData& metagameData, Inventory::Inventory& inventory, ItemType itemType);
};

} // namespace Metagame
