/*
 * Reads the reward cell anew on each call, through the installed price reader.
 */
#include "data/tables/LotteryRewardData.h"

#include "data/tables/InventoryPriceParser.h"

namespace Metagame::MetagameTablesData {

std::optional<Metagame::InventoryPrice> LotteryRewardData::GetPrice() const {
    // Throws std::logic_error while no reader is installed.
    return InventoryPriceParser::Parse(_reward, _researchModel);
}

} // namespace Metagame::MetagameTablesData
