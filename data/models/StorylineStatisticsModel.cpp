/*
 * Sums item amount changes into a flat list, one entry per combination of reason, change type and
 * item id, found by a linear search.
 */
#include "data/models/StorylineStatisticsModel.h"

#include <algorithm>
#include <limits>

namespace Metagame {

void StorylineStatisticsModel::AddStatistics(Metagame::ChangeType changeType, const std::string& itemID,
                                             std::int32_t count,
                                             Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason reason) {
    const auto entry = std::find_if(ChangeStats.begin(), ChangeStats.end(), [&](const ChangeStatistics& statistics) {
        return statistics.Reason == reason && statistics.ChangeType == changeType && statistics.ItemID == itemID;
    });
    if (entry == ChangeStats.end()) {
        ChangeStats.emplace_back(changeType, itemID, count, reason);
        return;
    }
    // Adding in 64 bits keeps the sum exact until it is clamped: 2147483647 + 5 becomes 2147483652
    // and is stored as 2147483647, where a 32-bit addition would overflow.
    const std::int64_t sum = static_cast<std::int64_t>(entry->Count) + count;
    entry->Count = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                                      std::numeric_limits<std::int32_t>::max()));
}

} // namespace Metagame
