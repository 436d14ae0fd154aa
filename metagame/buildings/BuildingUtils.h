#pragma once

#include "metagame/buildings/IBuildingHelper.h"

#include "data/models/InventoryItem.h"
#include "data/tables/GameItem.h"

#include <memory>
#include <string>

namespace Metagame::Buildings {

class BuildingUtils final {
public:
    BuildingUtils() = delete;

    // Both present and the entry's count is at the item's last level row.
    static bool IsMaxLevel(const MetagameTablesData::InventoryItems::InventoryItem* invItem,
                           const MetagameTablesData::InventoryItems::GameItem* gItem);

    // The row above the building's level, when it is a Row; null at the top level or without the entry or the
    // catalogue item.
    template <class Row> static const Row* GetNextItem(IBuildingHelper& helper, const std::string& itemID) {
        const auto* entry = helper.GetInventoryItem(itemID);
        const auto* item = helper.GetGameItem(itemID);
        if (entry == nullptr || item == nullptr || IsMaxLevel(entry, item))
            return nullptr;
        return dynamic_cast<const Row*>(item->GetItemData(entry->Count() + 1));
    }

    // Rows and entries belong to the tables and the inventory, which outlive every record pushed.
    template <class T> static std::shared_ptr<const T> Unowned(const T* pointer) {
        return std::shared_ptr<const T>(std::shared_ptr<const T>(), pointer);
    }
};

} // namespace Metagame::Buildings
