/*
 * Checks that the small saved models sum what is added to them, turn into an exact JSON text, read
 * back equal and fall back to their starting state on Clear. Each test builds its own model, so no
 * state passes from one test to the next. The JSON is compared character by character, which pins
 * field names, member order and the numbers of the enum values as the stored format.
 */
#include "data/models/StoreModel.h"
#include "data/models/StoreStatisticsModel.h"
#include "data/models/StorylineStatisticsModel.h"
#include "data/models/UpgradeStatisticsModel.h"

#include "platform/runtime/Json.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace Metagame {
namespace {

using MetagameTablesData::ItemType;
using MetagameTablesData::InventoryItems::ChangeAmountReason;

// The two AleshaWeaponItem calls end up in one entry although a BombItem call lies between them,
// so an entry is found by its item type and not merely merged with the last one added.
TEST(UpgradeStatisticsModelTest, SumsThePricesOfOneItemTypeInOneEntry) {
    UpgradeStatisticsModel statistics;
    Price first({{CurrencyType::Gold, 10}, {CurrencyType::Metal, 2}});
    statistics.AddStatistics(ItemType::AleshaWeaponItem, first);
    statistics.AddStatistics(ItemType::BombItem, Price(PriceCurrency(CurrencyType::Herbage, 1)));
    const Price second({{CurrencyType::Gold, 5}, {CurrencyType::Emerald, 1}});
    statistics.AddStatistics(ItemType::AleshaWeaponItem, second);

    ASSERT_EQ(statistics.UpgradeStatistics.size(), 2u);
    EXPECT_EQ(statistics.UpgradeStatistics[0].ItemType, ItemType::AleshaWeaponItem);
    // Gold is 10 + 5 = 15, Metal stays at 2 because the second price has none, and Emerald, new
    // with the second price, is appended at the end.
    EXPECT_EQ(statistics.UpgradeStatistics[0].Price,
              Price({{CurrencyType::Gold, 15}, {CurrencyType::Metal, 2}, {CurrencyType::Emerald, 1}}));
    // The summed entry and the prices the upgrades paid stay apart.
    EXPECT_EQ(first, Price({{CurrencyType::Gold, 10}, {CurrencyType::Metal, 2}}));
    // If the entry shared its Gold object with `first`, the next check would read 1015 instead of
    // 15.
    first.Add(PriceCurrency(CurrencyType::Gold, 1000));
    EXPECT_EQ(statistics.UpgradeStatistics[0].Price.Currencies().front().Count(), 15);

    const std::string json = Runtime::ToJson(statistics);
    // Currencies are written in the order they were first added (0, 3, 1), not sorted by their
    // number.
    EXPECT_EQ(json, R"({"UpgradeStatistics":[{"ItemType":33,"Price":{"<Currencies>k__BackingField":[)"
                    R"({"<CurrencyType>k__BackingField":0,"_count":15},{"<CurrencyType>k__BackingField":3,"_count":2},)"
                    R"({"<CurrencyType>k__BackingField":1,"_count":1}]}},)"
                    R"({"ItemType":32,"Price":{"<Currencies>k__BackingField":[)"
                    R"({"<CurrencyType>k__BackingField":2,"_count":1}]}}]})");
    EXPECT_EQ(Runtime::FromJson<UpgradeStatisticsModel>(json), statistics);

    statistics.Clear();
    EXPECT_TRUE(statistics.UpgradeStatistics.empty());
}

TEST(StorylineStatisticsModelTest, SumsChangesPerChangeTypeItemAndReason) {
    StorylineStatisticsModel statistics;
    statistics.AddStatistics(ChangeType::Spend, "potion", 2, ChangeAmountReason::SpendInMission);
    statistics.AddStatistics(ChangeType::Earn, "potion", 1, ChangeAmountReason::SpendInMission);
    // Joins the first entry, 2 + 3 = 5, although an Earn entry was added in between.
    statistics.AddStatistics(ChangeType::Spend, "potion", 3, ChangeAmountReason::SpendInMission);
    // Item ids are compared with their case, so "Potion" opens an entry of its own.
    statistics.AddStatistics(ChangeType::Spend, "Potion", 1, ChangeAmountReason::SpendInMission);
    statistics.AddStatistics(ChangeType::Spend, "potion", 1, ChangeAmountReason::BuyOnMarket);

    EXPECT_EQ(statistics.ChangeStats,
              (std::vector<ChangeStatistics>{{ChangeType::Spend, "potion", 5, ChangeAmountReason::SpendInMission},
                                             {ChangeType::Earn, "potion", 1, ChangeAmountReason::SpendInMission},
                                             {ChangeType::Spend, "Potion", 1, ChangeAmountReason::SpendInMission},
                                             {ChangeType::Spend, "potion", 1, ChangeAmountReason::BuyOnMarket}}));

    // Two entries are enough for the JSON check: they differ in count and in change type, with
    // Spend written as 1 and Earn as 0.
    statistics.ChangeStats.resize(2);
    const std::string json = Runtime::ToJson(statistics);
    EXPECT_EQ(json, R"({"ChangeStats":[{"Reason":3,"ItemID":"potion","Count":5,"ChangeType":1},)"
                    R"({"Reason":3,"ItemID":"potion","Count":1,"ChangeType":0}]})");
    EXPECT_EQ(Runtime::FromJson<StorylineStatisticsModel>(json), statistics);

    statistics.Clear();
    EXPECT_TRUE(statistics.ChangeStats.empty());
}

TEST(StorylineStatisticsModelTest, ASumStopsAtTheLargestCount) {
    StorylineStatisticsModel statistics;
    statistics.AddStatistics(ChangeType::Earn, "gold", std::numeric_limits<std::int32_t>::max() - 1,
                             ChangeAmountReason::Mining);
    // Only 1 is left below the 32-bit maximum, so adding 5 would overflow. The sum is held at the
    // maximum instead of wrapping to a negative count.
    statistics.AddStatistics(ChangeType::Earn, "gold", 5, ChangeAmountReason::Mining);
    EXPECT_EQ(statistics.ChangeStats.at(0).Count, std::numeric_limits<std::int32_t>::max());
}

TEST(StoreStatisticsModelTest, APurchaseMakesThePlayerPayingUntilCleared) {
    StoreStatisticsModel statistics;
    EXPECT_EQ(statistics.GetPayingPlayerType(), PayingPlayerType::Free);
    EXPECT_EQ(Runtime::ToJson(statistics), R"({"_payingPlayerType":0})");
    statistics.PlayerPay();
    EXPECT_EQ(statistics.GetPayingPlayerType(), PayingPlayerType::Paid);
    EXPECT_EQ(Runtime::ToJson(statistics), R"({"_payingPlayerType":1})");
    // Compared while the model is still Paid, so this has to come before Clear.
    EXPECT_EQ(Runtime::FromJson<StoreStatisticsModel>(R"({"_payingPlayerType":1})"), statistics);
    statistics.Clear();
    EXPECT_EQ(statistics.GetPayingPlayerType(), PayingPlayerType::Free);
}

TEST(StoreModelTest, SavesTheFreeChestTimeAndTheBoughtProducts) {
    StoreModel store;
    // Zero and the empty list are written out rather than left away.
    EXPECT_EQ(Runtime::ToJson(store), R"({"FreeChestUnlockedTicks":0,"BoughtProductIDs":[]})");
    // A tick count far beyond 32 bits: the field and the JSON code must both carry it as a 64-bit
    // integer, digit for digit.
    store.FreeChestUnlockedTicks = 638449056000000000;
    store.BoughtProductIDs = {"starter_pack", "gems_100"};
    const std::string json = Runtime::ToJson(store);
    EXPECT_EQ(json, R"({"FreeChestUnlockedTicks":638449056000000000,"BoughtProductIDs":["starter_pack","gems_100"]})");
    EXPECT_EQ(Runtime::FromJson<StoreModel>(json), store);
}

} // namespace
} // namespace Metagame
