/*
 * Reads a helper row's upgrade price from its text on each call.
 */
#include "data/tables/PlayerHelperData.h"

#include "data/tables/PriceParser.h"

namespace Metagame::MetagameTablesData::PlayerHelpers {

std::optional<Metagame::Price> PlayerHelperData::GetUpgradePrice() const {
    // PriceParser::Parse throws when no reader is installed; an empty cell returns first and needs
    // none.
    if (_upgradePrice.empty())
        return std::nullopt;
    return PriceParser::Parse(_upgradePrice);
}

} // namespace Metagame::MetagameTablesData::PlayerHelpers
