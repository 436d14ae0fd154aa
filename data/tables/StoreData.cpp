#include "data/tables/StoreData.h"

#include "data/tables/IniParser.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/NumberParse.h"

#include <string>

namespace Metagame::MetagameTablesData {

const ItemsPackData& StoreData::GetItemsPackData() const {
    if (!_itemsPackData) {
        _itemsPackData.emplace(_itemsPack);
        // The pack leaves such lines out; a product that grants less than authored should be seen in the log.
        std::string skipped;
        for (const IniPair& pair : IniParser<>::Parse(_itemsPack)) {
            if (!pair.value.empty() && !Runtime::ParseInt(pair.value)) {
                skipped += skipped.empty() ? "" : ", ";
                skipped += pair.key + ':' + pair.value;
            }
        }
        if (!skipped.empty()) {
            Runtime::Log::Error("Store product " + _id +
                                ": items pack lines without an integer count are left out: " + skipped);
        }
    }
    return *_itemsPackData;
}

} // namespace Metagame::MetagameTablesData
