#pragma once

#include "data/Price.h"
#include "data/RewardData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace Metagame {

// What a mission gives on a win, handed from the map to the battle with its mission record.
class RewardInfo {
public:
    RewardInfo(std::function<std::int32_t()> getGold, std::int32_t experience,
               std::shared_ptr<const MetagameTablesData::RewardData> rewardData,
               std::function<bool()> hasEmptyChestSlot, std::optional<Price> additionalReward)
        : GetGold(std::move(getGold))
        , Experience(experience)
        , RewardData(std::move(rewardData))
        , HasEmptyChestSlot(std::move(hasEmptyChestSlot))
        , AdditionalReward(std::move(additionalReward)) {}

    std::function<std::int32_t()> GetGold;
    std::int32_t Experience;
    std::shared_ptr<const MetagameTablesData::RewardData> RewardData;
    std::function<bool()> HasEmptyChestSlot;
    std::optional<Price> AdditionalReward;
};

} // namespace Metagame
