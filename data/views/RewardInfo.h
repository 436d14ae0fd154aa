#pragma once

#include "data/models/Price.h"
#include "data/tables/RewardData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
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

    // The reward row's chest count when there is a row and a chest slot is free, else 0.
    std::int32_t GetChestCount() const {
        return RewardData && HasEmptyChestSlot && HasEmptyChestSlot() ? RewardData->ChestCount() : 0;
    }
    // The reward row's chest item id; empty without a row.
    std::string GetChestID() const { return RewardData ? RewardData->ChestItemID() : std::string(); }

    std::function<std::int32_t()> GetGold;
    std::int32_t Experience;
    std::shared_ptr<const MetagameTablesData::RewardData> RewardData;
    std::function<bool()> HasEmptyChestSlot;
    std::optional<Price> AdditionalReward;
};

} // namespace Metagame
