/*
 * Matches offer items against the catalogue by id, reading an item's count as the level of the
 * wanted row. The two filters drop items that find no row, while the type test fails the whole
 * list on one mismatch. No state is kept between calls.
 */
#include "metagame/offers/MetagameDataEquipmentExtension.h"

#include "data/tables/EquipmentItem.h"
#include "data/tables/GameItem.h"
#include "data/tables/IMetagameData.h"
#include "data/tables/MiningBuildingItem.h"

namespace Metagame::MetagameTablesData::MetagameDataEquipmentExtension {

std::vector<Offers::EquipmentViewData> EquipmentFiler(const IMetagameData& metagameData,
                                                      std::span<const Offers::OfferItem> items) {
    std::vector<Offers::EquipmentViewData> data;
    for (const Offers::OfferItem& item : items) {
        const InventoryItems::GameItem* gameItem = metagameData.GetGameItem(item.id());
        if (gameItem == nullptr)
            continue;
        // The cast gives null both for a missing row and for a row of another kind, so one test
        // skips either.
        const auto* row = dynamic_cast<const InventoryItems::EquipmentItem*>(gameItem->GetItemData(item.count()));
        if (row == nullptr)
            continue;
        // Skipped items leave no gap: for equipment, currency, equipment the result has two cells,
        // and cell 1 belongs to item 2. Callers must not index it by item position.
        data.push_back({row, item, gameItem->GetItemType()});
    }
    return data;
}

std::vector<const InventoryItems::MiningBuildingItem*> MiningBuildingsFiler(const IMetagameData& metagameData,
                                                                            std::span<const Offers::OfferItem> items) {
    std::vector<const InventoryItems::MiningBuildingItem*> rows;
    for (const Offers::OfferItem& item : items) {
        const InventoryItems::GameItem* gameItem = metagameData.GetGameItem(item.id());
        if (gameItem == nullptr)
            continue;
        const int level = item.count();
        // The rows are pointers into the catalogue, not copies, so they are usable only while its
        // data lives.
        if (const auto* row = gameItem->FirstOrDefault<InventoryItems::MiningBuildingItem>(
                [level](const InventoryItems::MiningBuildingItem& building) { return building.Level() == level; }))
            rows.push_back(row);
    }
    return rows;
}

bool IsItemOfItemType(const IMetagameData& metagameData, std::span<const Offers::OfferItem> items, ItemType type) {
    // Without this test an empty list would pass the loop and count as matching every type.
    if (items.empty())
        return false;
    for (const Offers::OfferItem& item : items) {
        const InventoryItems::GameItem* gameItem = metagameData.GetGameItem(item.id());
        if (gameItem == nullptr || gameItem->GetItemType() != type)
            return false;
    }
    return true;
}

} // namespace Metagame::MetagameTablesData::MetagameDataEquipmentExtension
