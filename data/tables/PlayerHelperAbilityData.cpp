/*
 * Turns an ability row's upgrade price text into item amounts on each call, keeping no parsed
 * copy.
 */
#include "data/tables/PlayerHelperAbilityData.h"

#include "data/tables/InventoryPriceParser.h"

namespace Metagame::MetagameTablesData::PlayerHelpers {

std::optional<Metagame::InventoryPrice> PlayerHelperAbilityData::GetUpgradePrice() const {
    return InventoryPriceParser::Parse(_upgradePrice, nullptr);
}

} // namespace Metagame::MetagameTablesData::PlayerHelpers
