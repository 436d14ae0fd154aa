/*
 * Checks that clearing the chest model resets its slots and speed-up counters while the refresh
 * time stays.
 */
#include "data/models/ChestsModel.h"

#include <gtest/gtest.h>

namespace Metagame {
namespace {

TEST(ChestsModelTest, ClearEmptiesTheSlotsAndForgetsTheSpeedUpsButNotTheirPeriod) {
    ChestsModel model;
    model.Chests = std::vector<ChestSlotModel>{{0, "Chest_Rare", 55}, {1, "", 0}};
    model.FastChestBuff = true;
    model.AdsSpeedUpLevel = 3;
    model.CurrentSpeedUpCount = 2;
    model.HintSpeedUpCount = 6;
    model.SpeedUpRefreshTimeTicks = 99;
    model.Clear();
    // The list keeps its length: two slots go in and two blank ones come out, neither an empty
    // list nor one filled to the maximum.
    EXPECT_EQ(*model.Chests, (std::vector<ChestSlotModel>{{-1, "", 0}, {-1, "", 0}}));
    EXPECT_FALSE(model.FastChestBuff);
    EXPECT_EQ(model.AdsSpeedUpLevel, 0);
    EXPECT_EQ(model.CurrentSpeedUpCount, 0);
    EXPECT_EQ(model.HintSpeedUpCount, 0);
    EXPECT_EQ(model.SpeedUpRefreshTimeTicks, 99);
    EXPECT_EQ(ChestsModel::MAX_CHEST_SLOTS, 4);
}

} // namespace
} // namespace Metagame
