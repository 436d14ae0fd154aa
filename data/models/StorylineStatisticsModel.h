#pragma once

#include "data/models/ChangeAmountReason.h"
#include "data/models/ChangeType.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Metagame {

// The summed amount of one item changed one way for one reason.
struct ChangeStatistics {
    ChangeStatistics() = default;
    ChangeStatistics(Metagame::ChangeType changeType, std::string itemID, std::int32_t count,
                     Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason reason)
        : Reason(reason)
        , ItemID(std::move(itemID))
        , Count(count)
        , ChangeType(changeType) {}

    Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason Reason =
        Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason::InitWhithZeroAmount;
    std::string ItemID;
    std::int32_t Count = 0;
    Metagame::ChangeType ChangeType = Metagame::ChangeType::Earn;

    bool operator==(const ChangeStatistics&) const = default;

    HALVO_FIELDS(ChangeStatistics, HALVO_FIELD(Reason, "Reason"), HALVO_FIELD(ItemID, "ItemID"),
                 HALVO_FIELD(Count, "Count"), HALVO_FIELD(ChangeType, "ChangeType"))
};

// The item amount changes since the last mission end, summed per change type, item id and reason; the mission end
// reports and clears them. Counts stop at their limits instead of wrapping.
class StorylineStatisticsModel {
public:
    std::vector<ChangeStatistics> ChangeStats;

    // Adds to the entry of the same reason, change type and item id (exact), or appends one.
    void AddStatistics(Metagame::ChangeType changeType, const std::string& itemID, std::int32_t count,
                       Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason reason);
    void Clear() { ChangeStats.clear(); }

    bool operator==(const StorylineStatisticsModel&) const = default;

    HALVO_FIELDS(StorylineStatisticsModel, HALVO_FIELD(ChangeStats, "ChangeStats"))
};

} // namespace Metagame
