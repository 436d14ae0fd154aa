/*
 * Accumulates upgrade prices per item type, using a linear search to find the running total.
 */
#include "data/models/UpgradeStatisticsModel.h"

#include <algorithm>

namespace Metagame {

void UpgradeStatisticsModel::AddStatistics(Metagame::MetagameTablesData::ItemType itemType,
                                           const Metagame::Price& price) {
    const auto entry =
        std::find_if(UpgradeStatistics.begin(), UpgradeStatistics.end(),
                     [&](const UpgradeItemStatistics& statistics) { return statistics.ItemType == itemType; });
    if (entry != UpgradeStatistics.end()) {
        entry->Price.Add(price);
    } else {
        // Appending after a failed search is what keeps each type to one entry.
        UpgradeStatistics.push_back({itemType, price});
    }
}

} // namespace Metagame
