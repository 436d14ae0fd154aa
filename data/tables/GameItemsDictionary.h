#pragma once

#include "data/tables/GameItem.h"
#include "data/models/ItemType.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Metagame::MetagameTablesData {

// The item catalogue by id, in insertion order: a later entry under an id replaces the earlier one in its place.
// Entries come from the catalogue table (owned by the tables) or are made here for level rows that the table
// doesn't list (owned here).
class GameItemsDictionary {
public:
    using GameItem = InventoryItems::GameItem;

    // Null for an unknown id (exact comparison).
    GameItem* Find(std::string_view id) const;
    bool Contains(std::string_view id) const { return Find(id) != nullptr; }
    // Stores a table entry under its id; the caller keeps it alive.
    void Set(GameItem& item);
    // A new entry with an empty level list, stored under its id.
    GameItem& Add(std::string id, std::string name, MetagameTablesData::ItemType itemType);

    // The entries in insertion order.
    const std::vector<GameItem*>& Values() const { return _values; }
    std::size_t size() const { return _values.size(); }
    void Clear();

private:
    struct IdHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view id) const noexcept { return std::hash<std::string_view>{}(id); }
    };

    std::vector<GameItem*> _values;
    // Hashed: every inventory entry's catalogue lookup goes through here, many per frame.
    std::unordered_map<std::string, std::size_t, IdHash, std::equal_to<>> _indexes;
    std::vector<std::unique_ptr<GameItem>> _owned;
};

} // namespace Metagame::MetagameTablesData
