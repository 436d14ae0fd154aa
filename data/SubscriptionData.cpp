#include "data/SubscriptionData.h"

#include "data/IniParser.h"
#include "platform/runtime/NumberParse.h"

#include <optional>

namespace Metagame::MetagameTablesData {

std::vector<GameBuffType> SubscriptionData::GameBuffs() const {
    std::vector<GameBuffType> buffs;
    for (const IniPair& pair : IniParser<>::Parse(_gameBuffs)) {
        if (const std::optional<GameBuffType> buff = Runtime::EnumParse<GameBuffType>(pair.key)) {
            buffs.push_back(*buff);
        } else if (const std::optional<std::int32_t> number = Runtime::ParseInt(pair.key)) {
            buffs.push_back(static_cast<GameBuffType>(*number));
        }
    }
    return buffs;
}

} // namespace Metagame::MetagameTablesData
