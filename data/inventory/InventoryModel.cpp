/*
 * Looks entries up by id with a linear scan, prunes those that report themselves empty, and
 * converts the list to and from JSON. Reading builds a complete new list first and puts it in
 * place as the last step, so a failed read leaves the model as it was.
 */
#include "data/inventory/InventoryModel.h"

#include "platform/runtime/Json.h"

#include <algorithm>

namespace Metagame::Inventory {

InventoryModel::InventoryItem* InventoryModel::Find(std::string_view id) const {
    const auto found = std::find_if(_invItems.begin(), _invItems.end(),
                                    [id](const std::shared_ptr<InventoryItem>& item) { return item->ID() == id; });
    return found == _invItems.end() ? nullptr : found->get();
}

// An id with no entry and an entry with count 0 both give 0; use Find where the difference
// matters.
std::int32_t InventoryModel::CountById(std::string_view id) const {
    const InventoryItem* item = Find(id);
    return item == nullptr ? 0 : item->Count();
}

void InventoryModel::Optimize() {
    std::erase_if(_invItems, [](const std::shared_ptr<InventoryItem>& item) { return item->IsEmpty(); });
}

void WriteJsonValue(Runtime::Json& out, const InventoryModel& model) {
    Runtime::Json items = Runtime::Json::array();
    for (const auto& item : model.Items()) {
        Runtime::Json entry;
        Runtime::WriteValue(entry, *item);
        items.push_back(std::move(entry));
    }
    out = Runtime::Json::object();
    out["_invItems"] = std::move(items);
}

bool ReadJsonValue(const Runtime::Json& in, InventoryModel& model, std::string& error) {
    if (!in.is_object()) {
        error = "expected object";
        return false;
    }
    const auto found = in.find("_invItems");
    if (found == in.end()) {
        return true;
    }
    std::vector<InventoryModel::InventoryItem> read;
    if (!Runtime::ReadValue(*found, read, error)) {
        // A nested error that starts with '[' is joined directly: "[2] bad" becomes "_invItems[2]
        // bad", while "bad" becomes "_invItems: bad".
        error = "_invItems" + (error.empty() || error.front() == '[' ? error : ": " + error);
        return false;
    }
    InventoryModel::ItemList items;
    items.reserve(read.size());
    for (auto& item : read) {
        items.push_back(std::make_shared<InventoryModel::InventoryItem>(std::move(item)));
    }
    // Every entry object is replaced here, so a pointer taken from Find before the read does not
    // refer to the new entries.
    model.Items() = std::move(items);
    return true;
}

} // namespace Metagame::Inventory
