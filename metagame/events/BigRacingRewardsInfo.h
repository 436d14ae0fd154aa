#pragma once

#include "data/models/ItemType.h"
#include "data/views/BaseRefreshInfo.h"
#include "metagame/events/RewardSlotInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Metagame::Events {

// The event's reward track: how much currency is on it, before and after the last move, and its levels.
class BigRacingRewardsInfo : public BaseRefreshInfo {
public:
    MetagameTablesData::ItemType CurrencyItemType = MetagameTablesData::ItemType::Unknown;
    bool PremiumBought = false;
    std::vector<std::shared_ptr<RewardSlotInfo>> RewardSlotInfos;
    std::int32_t LastCurrencyAmount = 0;
    std::int32_t CurrencyAmount = 0;
    // Moves the held event currency onto the track; false when nothing moved.
    std::function<bool()> TakeoutEventCurrencyFunc;
    // Not filled by the track.
    bool HaveSeen = false;
    std::function<void()> DoHaveSeenAction;
};

} // namespace Metagame::Events
