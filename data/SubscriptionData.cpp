/*
 * Turns the authored perks cell into typed perks: the INI parser splits it into pairs, and
 * repeated perks stay repeated in the result.
 */
#include "data/SubscriptionData.h"

#include "data/IniParser.h"
#include "data/TableCell.h"

#include <optional>

namespace Metagame::MetagameTablesData {

std::vector<GameBuffType> SubscriptionData::GameBuffs() const {
    std::vector<GameBuffType> buffs;
    for (const IniPair& pair : IniParser<>::Parse(_gameBuffs)) {
        if (const std::optional<GameBuffType> buff = TableCell::ParseMember<GameBuffType>(pair.key)) {
            buffs.push_back(*buff);
        }
    }
    return buffs;
}

} // namespace Metagame::MetagameTablesData
