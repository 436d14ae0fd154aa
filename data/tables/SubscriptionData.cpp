/*
 * Decodes the perks cell of a subscription into a list of perks, parsing the stored text afresh on
 * each call.
 */
#include "data/tables/SubscriptionData.h"

#include "data/tables/IniParser.h"
#include "data/tables/TableCell.h"

#include <optional>

namespace Metagame::MetagameTablesData {

std::vector<GameBuffType> SubscriptionData::GameBuffs() const {
    std::vector<GameBuffType> buffs;
    for (const IniPair& pair : IniParser<>::Parse(_gameBuffs)) {
        if (const std::optional<GameBuffType> buff = TableCell::ParseMember<GameBuffType>(pair.key)) {
            buffs.push_back(*buff);
        }
    }
    // Nothing here removes duplicates, and a cell with no recognised key gives an empty list.
    return buffs;
}

} // namespace Metagame::MetagameTablesData
