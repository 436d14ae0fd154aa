#pragma once

#include "data/models/CurrencyType.h"
#include "data/models/GameEventsModel.h"
#include "data/models/Price.h"
#include "data/tables/EventRewardData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Metagame::Inventory {
struct InventoryItemSet;
}

namespace Metagame::Events {

// One level of the reward track as the window shows it. The take callbacks are checked by the controller: a locked
// level, a premium reward without the premium access and a taken reward give nothing.
class RewardSlotInfo {
public:
    using Finish = std::function<void()>;
    using ChestOpened = std::function<void(const std::shared_ptr<Inventory::InventoryItemSet>&)>;

    ::Metagame::CurrencyType CurrencyType = ::Metagame::CurrencyType::Unknown;
    bool PremiumBought = false;
    bool Unlock = false;
    // 1-based.
    std::int32_t SlotNumber = 0;
    // The saved flags of the level, owned by the event's progress.
    const Metagame::RewardModel* RewardModel = nullptr;
    // The part of the level filled, -1 past the first level not filled.
    std::int32_t CurrentCurrencyAmount = 0;
    // What the level needs on top of the levels before it.
    std::int32_t CurrencyAmount = 0;
    std::shared_ptr<const MetagameTablesData::Events::EventRewardData> CommonRewardData;
    std::shared_ptr<const MetagameTablesData::Events::EventRewardData> PremiumRewardData;
    // (price, premium, finish): grants the level's currency reward of that kind, then finish when given.
    std::function<void(const Price&, bool, Finish)> TakeCurrencyReward;
    // (chest id, premium, opened): grants the level's chest of that kind and hands its contents to opened.
    std::function<void(const std::string&, bool, ChestOpened)> TakeChestReward;
    // Set by the view.
    std::int32_t AnimatedAmount = 0;
    bool IsNext = false;
};

} // namespace Metagame::Events
