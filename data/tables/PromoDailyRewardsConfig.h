#pragma once

#include "platform/runtime/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Runtime {
class Random;
}

namespace Metagame::MetagameTablesData {

// One chest of a daily reward draw and its chance in percent.
struct DropDailyConfig {
    std::string ChestId;
    std::int32_t Chance = 0;

    bool operator==(const DropDailyConfig&) const = default;
};

// The daily reward of the promo-code library at one library level.
class PromoDailyRewardsConfig {
public:
    std::int32_t RewardDay() const { return _rewardDay; }
    void SetRewardDay(std::int32_t value) { _rewardDay = value; }
    // "chest id:chance" lines.
    const std::string& RewardsPool() const { return _rewardsPool; }
    void SetRewardsPool(std::string value) { _rewardsPool = std::move(value); }

    // The pool's lines in cell order; a line whose chance is not an integer is logged and skipped.
    std::vector<DropDailyConfig> Drops() const;

    // A chest drawn with a roll of 0 to 99 (the shared generator unless given): see ChestForRoll.
    std::optional<std::string> GetRandomChest() const;
    std::optional<std::string> GetRandomChest(Runtime::Random& random) const;
    // The drops by chance, highest first (equal chances in cell order): the first whose running sum of chances
    // reaches the roll. A roll past the sum takes the last of them, so a pool that has drops always gives a chest;
    // without drops there is none ("Did not found chest" in the log).
    std::optional<std::string> ChestForRoll(std::int32_t roll) const;

    HALVO_FIELDS(PromoDailyRewardsConfig, HALVO_FIELD(_rewardDay, "RewardDay"),
                 HALVO_FIELD(_rewardsPool, "RewardsPool"))

private:
    std::int32_t _rewardDay = 0;
    std::string _rewardsPool;
};

} // namespace Metagame::MetagameTablesData
