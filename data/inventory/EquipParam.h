#pragma once

#include "data/tables/GameItem.h"
#include "data/tables/HeroParamType.h"
#include "data/models/InventoryItem.h"

namespace Metagame::Inventory {

// One hero parameter summed over the equipped rows.
struct EquipParam {
    explicit EquipParam(MetagameTablesData::InventoryItems::HeroParamType heroParamType)
        : HeroParamType(heroParamType) {}

    MetagameTablesData::InventoryItems::HeroParamType HeroParamType;
    float Value = 0.0f;
    float Power = 0.0f;
};

// An equipped entry with its catalogue item; both belong to the inventory and the tables.
struct EquipedInfo {
    EquipedInfo(MetagameTablesData::InventoryItems::InventoryItem* inventoryItem,
                MetagameTablesData::InventoryItems::GameItem* gameItem)
        : InventoryItem(inventoryItem)
        , GameItem(gameItem) {}

    MetagameTablesData::InventoryItems::InventoryItem* InventoryItem;
    MetagameTablesData::InventoryItems::GameItem* GameItem;
};

} // namespace Metagame::Inventory
