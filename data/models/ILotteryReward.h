#pragma once

#include "data/models/InventoryPrice.h"
#include "data/models/ItemType.h"

#include <optional>
#include <string>

namespace Metagame {

// What the lottery's statistics read of one prize row. The prize rows of the lottery tables implement it; until
// those tables exist, tests stand in for them.
class ILotteryReward {
public:
    virtual ~ILotteryReward() = default;

    virtual Metagame::MetagameTablesData::ItemType RewardItemType() const = 0;
    virtual const std::string& Name() const = 0;
    // The prize as item amounts; none when the row's prize cell does not read as amounts.
    virtual std::optional<Metagame::InventoryPrice> GetPrice() const = 0;
};

} // namespace Metagame
