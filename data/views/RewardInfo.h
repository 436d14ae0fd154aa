#pragma once

#include "data/models/Price.h"
#include "data/models/ResearchType.h"
#include "data/tables/RewardData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Game {

// What a mission gives on a win, handed from the map to the battle with its mission record.
class RewardInfo {
public:
    RewardInfo(std::function<std::int32_t()> totalGold, std::int32_t totalExp,
               std::shared_ptr<const Metagame::MetagameTablesData::RewardData> rewardData,
               std::function<bool()> hasEmptyChestSlotChecker, Metagame::Price additionalCurrenciesReward)
        : TotalGold(std::move(totalGold))
        , TotalExp(totalExp)
        , RewardData(std::move(rewardData))
        , HasEmptyChestSlotChecker(std::move(hasEmptyChestSlotChecker))
        , AdditionalCurrenciesReward(std::move(additionalCurrenciesReward)) {}

    // The reward row's chest count when there is a row and a chest slot is free, else 0: a player whose chest
    // slots are all full gets no chest.
    std::int32_t GetChestCount() const {
        return RewardData && HasEmptyChestSlotChecker && HasEmptyChestSlotChecker() ? RewardData->ChestCount() : 0;
    }
    // The reward row's chest item id; empty without a row.
    std::string GetChestID() const { return RewardData ? RewardData->ChestItemID() : std::string(); }

    // The mission's gold budget, spread over the level by the mode.
    std::function<std::int32_t()> TotalGold;
    // Never set by the constructor.
    std::function<std::int32_t(Metagame::Laboratory::ResearchType, float)> ResourceModifier;
    std::int32_t TotalExp;
    std::shared_ptr<const Metagame::MetagameTablesData::RewardData> RewardData;
    std::function<bool()> HasEmptyChestSlotChecker;
    // Extra currencies (an event's) given at a win.
    Metagame::Price AdditionalCurrenciesReward;
};

} // namespace Game
