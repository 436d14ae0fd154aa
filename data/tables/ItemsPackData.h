#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Metagame::MetagameTablesData {

// One item of a pack cell. The count is kept as written: the store gives -1 a meaning of its own.
class ItemPackData {
public:
    ItemPackData() = default;
    ItemPackData(std::string itemID, std::int32_t count);

    const std::string& GetItemID() const { return _itemID; }
    std::int32_t GetCount() const { return _count; }

private:
    std::string _itemID;
    std::int32_t _count = 0;
};

// The items of a pack cell: one "itemID[:count]" per line, a missing count meaning 1.
class ItemsPackData {
public:
    ItemsPackData() = default;
    // Entries whose count is not a 32-bit integer are skipped; duplicate ids stay separate entries.
    explicit ItemsPackData(std::string_view itemsDescription);

    // The first item's id; nothing for an empty pack.
    std::optional<std::string> GetFirstItemID() const;

    std::vector<ItemPackData> Items;
};

} // namespace Metagame::MetagameTablesData
