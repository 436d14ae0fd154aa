#pragma once

#include "data/models/InventoryItem.h"
#include "platform/runtime/JsonFwd.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Metagame::Inventory {

// The saved entries of the player's inventory, in insertion order; one entry per item id is expected, and every
// lookup takes the first. Entries are shared so that a queued view refresh still reaches an entry that a removal
// has deleted meanwhile.
class InventoryModel {
public:
    using InventoryItem = MetagameTablesData::InventoryItems::InventoryItem;
    using ItemList = std::vector<std::shared_ptr<InventoryItem>>;

    ItemList& Items() { return _invItems; }
    const ItemList& Items() const { return _invItems; }

    // The first entry with the id (exact comparison), or null.
    InventoryItem* Find(std::string_view id) const;
    std::int32_t CountById(std::string_view id) const;
    // Deletes, last to first, every entry that holds nothing and is neither equipped, opened nor unlocked.
    void Optimize();

private:
    ItemList _invItems;
};

// Saved as {"_invItems": [entries]}; a missing key keeps the entries held.
void WriteJsonValue(Runtime::Json& out, const InventoryModel& model);
bool ReadJsonValue(const Runtime::Json& in, InventoryModel& model, std::string& error);

} // namespace Metagame::Inventory
