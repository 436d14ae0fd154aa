/*
 * Builds a game-item catalogue in memory, so a test decides exactly which items and level rows the
 * inventory sees. A test adds an item, attaches rows to it through the returned reference, and the
 * lookups read the same list from then on. Items and rows live on the heap under the catalogue's
 * ownership, so references and raw pointers to them survive further additions and a move of the
 * catalogue.
 */
#pragma once

#include "data/models/InventoryItem.h"
#include "data/models/ItemType.h"
#include "data/tables/GameItem.h"
#include "data/tables/IMetagameData.h"
#include "data/tables/ItemData.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Metagame::Testing {

// A catalogue of hand-made items and rows for the inventory: every item gets an entry, settings answer their
// defaults.
class CatalogueStandIn final : public MetagameTablesData::IMetagameData {
public:
    using GameItem = MetagameTablesData::InventoryItems::GameItem;

    GameItem& Add(const std::string& id, MetagameTablesData::ItemType type) {
        _items.push_back(std::make_unique<GameItem>(id, id, type));
        return *_items.back();
    }
    // Appends a level row to the item; the catalogue keeps it.
    template <class Row> Row& AddRow(GameItem& item, std::unique_ptr<Row> row) {
        // The reference and the raw pointer are both taken before the move empties row. The item
        // only points at the row.
        Row& kept = *row;
        item.ItemDataList().push_back(row.get());
        _rows.push_back(std::move(row));
        return kept;
    }

    std::vector<GameItem*> GetGameItems() const override {
        std::vector<GameItem*> items;
        for (const auto& item : _items)
            items.push_back(item.get());
        return items;
    }
    // Add accepts a repeated id, and the first one added is then found. An unknown id gives null.
    GameItem* GetGameItem(std::string_view id) const override {
        for (const auto& item : _items)
            if (item->ID() == id)
                return item.get();
        return nullptr;
    }
    std::vector<std::string> GetInventoryItemIDs() const override {
        std::vector<std::string> ids;
        for (const auto& item : _items)
            ids.push_back(item->ID());
        return ids;
    }
    const std::vector<MetagameTablesData::InventoryItems::InventoryItem>& GetInventoryItems() const override {
        return _start;
    }
    float GetSettingFloatParametr(std::string_view, float value) const override { return value; }
    std::int32_t GetSettingIntParametr(std::string_view, std::int32_t value) const override { return value; }
    std::optional<std::string> GetSettingStringParametr(std::string_view) const override { return std::nullopt; }

private:
    std::vector<std::unique_ptr<GameItem>> _items;
    std::vector<std::unique_ptr<MetagameTablesData::InventoryItems::ItemData>> _rows;
    // Stays empty. It is a member because GetInventoryItems returns a reference.
    std::vector<MetagameTablesData::InventoryItems::InventoryItem> _start;
};

} // namespace Metagame::Testing
