/*
 * Checks which chest a reward offers, given an optional reward row and an optional callback that
 * says whether a slot is free. The count needs both a row and a callback returning true, whereas
 * the ID comes from the row alone.
 */
#include "data/views/RewardInfo.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace Game {
namespace {

using Metagame::MetagameTablesData::RewardData;

std::shared_ptr<const RewardData> Row(std::int32_t chests, std::string chestID) {
    auto row = std::make_shared<RewardData>();
    row->SetChestCount(chests);
    row->SetChestItemID(std::move(chestID));
    return row;
}

TEST(RewardInfoTest, GivesTheRowsChestOnlyWhileASlotIsFree) {
    struct Case {
        const char* name;
        std::shared_ptr<const RewardData> row;
        std::function<bool()> slotFree;
        std::int32_t count;
        std::string id;
    };
    // A full set of slots or a missing checker turns the count from 2 to 0 but still reports
    // "chest_rare"; only a missing row empties the ID.
    const Case cases[] = {
        {"row and a free slot", Row(2, "chest_rare"), [] { return true; }, 2, "chest_rare"},
        {"all slots full", Row(2, "chest_rare"), [] { return false; }, 0, "chest_rare"},
        {"no slot checker", Row(2, "chest_rare"), nullptr, 0, "chest_rare"},
        {"no reward row", nullptr, [] { return true; }, 0, ""},
    };
    for (const Case& c : cases) {
        const RewardInfo info([] { return 100; }, 5, c.row, c.slotFree, Metagame::Price());
        EXPECT_EQ(info.GetChestCount(), c.count) << c.name;
        EXPECT_EQ(info.GetChestID(), c.id) << c.name;
        EXPECT_FALSE(info.ResourceModifier) << c.name;
    }
}

} // namespace
} // namespace Game
