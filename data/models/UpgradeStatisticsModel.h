#pragma once

#include "data/models/ItemType.h"
#include "data/models/Price.h"
#include "platform/runtime/Record.h"

#include <vector>

namespace Metagame {

// What the upgrades of one item type have cost so far.
struct UpgradeItemStatistics {
    Metagame::MetagameTablesData::ItemType ItemType = Metagame::MetagameTablesData::ItemType::Unknown;
    Metagame::Price Price;

    bool operator==(const UpgradeItemStatistics&) const = default;

    HALVO_FIELDS(UpgradeItemStatistics, HALVO_FIELD(ItemType, "ItemType"), HALVO_FIELD(Price, "Price"))
};

// The saved spending on upgrades, summed per item type.
class UpgradeStatisticsModel {
public:
    // At most one entry per item type.
    std::vector<UpgradeItemStatistics> UpgradeStatistics;

    // Adds the price into the entry of the item type, or starts the entry with a copy of it: the caller's price and
    // the summed one never change each other.
    void AddStatistics(Metagame::MetagameTablesData::ItemType itemType, const Metagame::Price& price);
    void Clear() { UpgradeStatistics.clear(); }

    bool operator==(const UpgradeStatisticsModel&) const = default;

    HALVO_FIELDS(UpgradeStatisticsModel, HALVO_FIELD(UpgradeStatistics, "UpgradeStatistics"))
};

} // namespace Metagame
