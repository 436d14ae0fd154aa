#pragma once

#include "data/tables/ItemData.h"
#include "data/models/ItemType.h"
#include "platform/runtime/Record.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Metagame::MetagameTablesData::InventoryItems {

// One catalogue entry: every currency, building, chest, consumable, piece of equipment, research and helper.
// Upgradable items carry one row per level; the inventory count of such an item is its level and indexes them.
class GameItem {
public:
    GameItem() = default;
    GameItem(std::string id, std::string name, MetagameTablesData::ItemType itemType);
    virtual ~GameItem() = default;
    GameItem(const GameItem&) = default;
    GameItem& operator=(const GameItem&) = default;
    GameItem(GameItem&&) = default;
    GameItem& operator=(GameItem&&) = default;

    const std::string& ID() const { return _id; }
    void SetID(std::string id) { _id = std::move(id); }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    MetagameTablesData::ItemType GetItemType() const { return _itemType; }
    void SetItemType(MetagameTablesData::ItemType itemType) { _itemType = itemType; }
    // Run time only; 0 unless set.
    virtual std::int32_t Count() const { return _countValue; }
    virtual void SetCount(std::int32_t count) { _countValue = count; }

    // The per-level rows, index = level, linked at start-up. The rows belong to the configuration tables, which
    // outlive the catalogue and are not resized once loaded.
    const std::vector<ItemData*>& ItemDataList() const { return _itemData; }
    std::vector<ItemData*>& ItemDataList() { return _itemData; }

    // The first row, or null without rows.
    ItemData* GetItemData() const;
    // Row `level`, clamped to the first and last rows; null without rows.
    ItemData* GetItemData(std::int32_t level) const;
    bool IsLevelMax(std::int32_t level) const;
    bool IsOverLevelMax(std::int32_t level) const;

    // The first row, in level order, of the subtype that satisfies the predicate; rows of other subtypes are skipped.
    template <typename Row> Row* FirstOrDefault(const std::function<bool(const Row&)>& selector) const {
        const std::ptrdiff_t index = IndexOf<Row>(selector);
        return index < 0 ? nullptr : dynamic_cast<Row*>(_itemData[static_cast<std::size_t>(index)]);
    }

    // The level of that row, or -1.
    template <typename Row> std::ptrdiff_t IndexOf(const std::function<bool(const Row&)>& selector) const {
        for (std::size_t index = 0; index < _itemData.size(); ++index) {
            const Row* row = dynamic_cast<const Row*>(_itemData[index]);
            if (row != nullptr && selector(*row)) {
                return static_cast<std::ptrdiff_t>(index);
            }
        }
        return -1;
    }

    HALVO_FIELDS(GameItem, HALVO_FIELD(_id, "_id"), HALVO_FIELD(_name, "_name"), HALVO_FIELD(_itemType, "_itemType"))

private:
    std::string _id;
    std::string _name;
    MetagameTablesData::ItemType _itemType = MetagameTablesData::ItemType::Unknown;
    std::int32_t _countValue = 0;
    std::vector<ItemData*> _itemData;
};

} // namespace Metagame::MetagameTablesData::InventoryItems
