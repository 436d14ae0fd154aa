/*
 * Turns a pack cell into id and count entries, in the order in which the parser yields its lines.
 */
#include "data/tables/ItemsPackData.h"

#include "data/tables/IniParser.h"
#include "platform/runtime/NumberParse.h"

#include <utility>

namespace Metagame::MetagameTablesData {

ItemPackData::ItemPackData(std::string itemID, std::int32_t count)
    : _itemID(std::move(itemID))
    , _count(count) {}

ItemsPackData::ItemsPackData(std::string_view itemsDescription) {
    for (IniPair& pair : IniParser<>::Parse(itemsDescription)) {
        // A line "gem:5" gives 5 and "gem" gives 1, while "gem:x" is dropped without a log entry
        // and the lines after it are still read.
        std::int32_t count = 1;
        if (!pair.value.empty()) {
            const std::optional<std::int32_t> parsed = Runtime::ParseInt(pair.value);
            if (!parsed) {
                continue;
            }
            count = *parsed;
        }
        Items.emplace_back(std::move(pair.key), count);
    }
}

std::optional<std::string> ItemsPackData::GetFirstItemID() const {
    if (Items.empty()) {
        return std::nullopt;
    }
    return Items.front().GetItemID();
}

} // namespace Metagame::MetagameTablesData
