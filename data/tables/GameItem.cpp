/*
 * Finds an item's row by level, clamping levels outside the list, and tells whether a level has
 * reached or passed the last row.
 */
#include "data/tables/GameItem.h"

namespace Metagame::MetagameTablesData::InventoryItems {

GameItem::GameItem(std::string id, std::string name, MetagameTablesData::ItemType itemType)
    : _id(std::move(id))
    , _name(std::move(name))
    , _itemType(itemType) {}

ItemData* GameItem::GetItemData() const {
    return _itemData.empty() ? nullptr : _itemData.front();
}

ItemData* GameItem::GetItemData(std::int32_t level) const {
    if (_itemData.empty()) {
        return nullptr;
    }
    if (level < 0) {
        return _itemData.front();
    }
    if (static_cast<std::size_t>(level) >= _itemData.size()) {
        return _itemData.back();
    }
    return _itemData[static_cast<std::size_t>(level)];
}

// The size is made signed before 1 is taken off, as an unsigned 0 - 1 would wrap to a huge value.
// With three rows level 2 is the maximum; without rows the bound is -1, so level 0 already counts
// as maximum.
bool GameItem::IsLevelMax(std::int32_t level) const {
    return static_cast<std::int64_t>(level) >= static_cast<std::int64_t>(_itemData.size()) - 1;
}

bool GameItem::IsOverLevelMax(std::int32_t level) const {
    return static_cast<std::int64_t>(level) > static_cast<std::int64_t>(_itemData.size()) - 1;
}

} // namespace Metagame::MetagameTablesData::InventoryItems
