/*
 * Builds a currency reward from its parsed cell, storing a price only when both halves of the
 * first pair can be read.
 */
#include "data/tables/EventRewardData.h"

#include "data/tables/TableCell.h"
#include "platform/runtime/Enum.h"

namespace Metagame::MetagameTablesData::Events {

CurrencyEventRewardData::CurrencyEventRewardData(const std::vector<IniPair>& pairs) {
    // Without this return, pairs[0] would read past the end of an empty list.
    if (pairs.empty()) {
        return;
    }
    // Currencies are named, never numbered, in reward cells.
    const std::optional<Metagame::CurrencyType> currency = Runtime::EnumParse<Metagame::CurrencyType>(pairs[0].key);
    const std::optional<std::int32_t> amount = TableCell::ParseInt(pairs[0].value);
    if (currency && amount) {
        _price.emplace(Metagame::PriceCurrency(*currency, *amount));
    }
}

} // namespace Metagame::MetagameTablesData::Events
