/*
 * Draws a chest from a day's reward text. GetRandomChest makes a roll and hands it to
 * ChestForRoll, which gets the parsed lines from Drops and picks one. Chance enters only through
 * the roll, so the same pool and roll give the same chest.
 */
#include "data/tables/PromoDailyRewardsConfig.h"

#include "data/tables/IniParser.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/NumberParse.h"
#include "platform/runtime/Random.h"

#include <algorithm>

#include <optional>
#include <string>

namespace Metagame::MetagameTablesData {

std::vector<DropDailyConfig> PromoDailyRewardsConfig::Drops() const {
    std::vector<DropDailyConfig> drops;
    // The pool is parsed anew on each call, so a bad line is logged again at each draw.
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

std::optional<std::string> PromoDailyRewardsConfig::GetRandomChest() const {
    return GetRandomChest(Runtime::Random::Shared());
}

std::optional<std::string> PromoDailyRewardsConfig::GetRandomChest(Runtime::Random& random) const {
    return ChestForRoll(random.Range(0, 100));
}

std::optional<std::string> PromoDailyRewardsConfig::ChestForRoll(std::int32_t roll) const {
    std::vector<DropDailyConfig> drops = Drops();
    if (drops.empty()) {
        Runtime::Log::Error("Did not found chest: the daily reward of day " + std::to_string(_rewardDay) +
                            " has no drops");
        return std::nullopt;
    }
    // Sorts a local copy; the stable sort keeps equal chances in cell order.
    std::stable_sort(drops.begin(), drops.end(),
                     [](const DropDailyConfig& a, const DropDailyConfig& b) { return a.Chance > b.Chance; });
    // 64 bits, so that adding large 32-bit chances doesn't overflow.
    std::int64_t sum = 0;
    for (const DropDailyConfig& drop : drops) {
        sum += drop.Chance;
        // With chances 20, 50 and 30 the sorted order is 50, 30, 20. A roll of 60 passes 50 and
        // stops at 80, the drop with chance 30.
        if (sum >= roll)
            return drop.ChestId;
    }
    // Chances short of 100 would leave an accepted code without its chest.
    return drops.back().ChestId;
}

} // namespace Metagame::MetagameTablesData
