#pragma once

#include "data/inventory/PlayerHelperInfo.h"
#include "data/models/HistoryWinLotteryModel.h"
#include "data/models/LotteryRewardType.h"
#include "data/models/Price.h"
#include "data/tables/LotteryRewardData.h"
#include "data/tables/PlayerHelperAbilityData.h"
#include "data/views/BaseRefreshInfo.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace Metagame::Store {

// One prize of a spin as the lottery window receives it.
using LotterySpinReward =
    std::pair<std::reference_wrapper<const MetagameTablesData::LotteryRewardData>, LotteryRewardType>;
using LotteryOneSpinCallback = std::function<void(const MetagameTablesData::LotteryRewardData&, LotteryRewardType)>;
using LotteryTenSpinCallback = std::function<void(const std::vector<LotterySpinReward>&)>;

// What the lottery window shows and the spins it asks for, pushed to the lottery entity. The rows and the history
// belong to the tables and the saved model; the functions do nothing (or answer none) once the lottery is gone.
struct LotteryRefreshInfo final : BaseRefreshInfo {
    Price LotteryOneSpinPrice;
    Price LotteryTenSpinPrice;
    std::int32_t LotterySpinCountLegengaryReward = 0;
    std::int32_t LotterySpinCountEpicReward = 0;
    // The pity counters as they are when asked.
    std::function<std::int32_t()> EpicSpinCount;
    std::function<std::int32_t()> LegendarySpinCount;
    std::int32_t LotteryPlayerHelperMaxCopies = 0;
    float LotteryPlayerHelperExchangeRate = 0.0f;
    const MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData* FirstAbilityData = nullptr;
    const MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData* SecondAbilityData = nullptr;
    const std::vector<MetagameTablesData::LotteryRewardData>* LotteryRewards = nullptr;
    const std::vector<HistoryWinLotteryModel>* HistoryWins = nullptr;
    std::function<const MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData*(std::string_view)>
        GetPlayerHelperAbilityData;
    std::function<std::optional<PlayerHelperInfo>(std::string_view)> GetPlayerHelperInfo;
    std::function<void(LotteryOneSpinCallback)> OneSpinAction;
    std::function<void(LotteryTenSpinCallback)> TenSpinAction;
    std::function<void()> FinishSpinAction;
};

} // namespace Metagame::Store
