#include "data/tables/PromoDailyRewardsConfig.h"

#include "data/tables/IniParser.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/NumberParse.h"

#include <optional>
#include <string>

namespace Metagame::MetagameTablesData {

std::vector<DropDailyConfig> PromoDailyRewardsConfig::Drops() const {
    std::vector<DropDailyConfig> drops;
    for (const IniPair& pair : IniParser<>::Parse(_rewardsPool)) {
        if (const std::optional<std::int32_t> chance = Runtime::ParseInt(pair.value)) {
            drops.push_back({pair.key, *chance});
        } else {
            Runtime::Log::Error("PromoDailyRewardsConfig day " + std::to_string(_rewardDay) + ": chance '" +
                                pair.value + "' of " + pair.key + " is no integer; the drop is skipped");
        }
    }
    return drops;
}

} // namespace Metagame::MetagameTablesData
