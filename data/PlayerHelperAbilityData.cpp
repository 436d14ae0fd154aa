/*
 * Turns the stored upgrade price into an InventoryPrice, parsing it again on each call.
 */
#include "data/PlayerHelperAbilityData.h"

#include "data/InventoryPriceParser.h"

namespace Metagame::MetagameTablesData::PlayerHelpers {

std::optional<Metagame::InventoryPrice> PlayerHelperAbilityData::GetUpgradePrice() const {
    return InventoryPriceParser::Parse(_upgradePrice, nullptr);
}

} // namespace Metagame::MetagameTablesData::PlayerHelpers
