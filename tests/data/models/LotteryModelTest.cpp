/*
 * Drives the lottery statistics through single and ten-prize spins, ticket events, clearing and
 * saving. Each spin raises a spin counter, may raise a counter for the kind of prize, and appends
 * a history entry stamped with the local time. The fixture pins the clock and the zone so that
 * those stamps can be compared exactly. Rare-spin counters sit in slots that are filled on first
 * use, which the saved form shows as null until then.
 */
#include "data/models/LotteryModel.h"

#include "data/models/IncrementCounterInfo.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/SystemClock.h"
#include "platform/runtime/TimeZone.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace Metagame {
namespace {

using MetagameTablesData::ItemType;
using MetagameTablesData::InventoryItems::ChangeAmountReason;
using Runtime::DateTime;
using Runtime::DateTimeKind;
using Runtime::TimeSpan;

// A prize row as the lottery tables will give it.
class TestReward final : public ILotteryReward {
public:
    // The optional price separates two cases: an empty price is one without amounts, while no
    // price at all means the amounts could not be read.
    TestReward(ItemType type, std::string name, std::optional<InventoryPrice> price)
        : _type(type)
        , _name(std::move(name))
        , _price(std::move(price)) {}

    ItemType RewardItemType() const override { return _type; }
    const std::string& Name() const override { return _name; }
    std::optional<InventoryPrice> GetPrice() const override { return _price; }

private:
    ItemType _type;
    std::string _name;
    std::optional<InventoryPrice> _price;
};

// A counter event of another kind than an inventory change.
class OtherCounterInfo final : public BaseCounterInfo {};

// Holds the fixed time and the prizes shared by the tests. The prizes are const because a spin
// only reads them.
class LotteryModelTest : public testing::Test {
protected:
    Runtime::TimeZone::FixedScope zone{TimeSpan::FromHours(3)};
    Runtime::SystemClock::Fixed clock{DateTime(2024, 3, 1, 9, 0, 0, DateTimeKind::Utc)};
    // The clock stands at 09:00 UTC and the zone is three hours ahead, so history entries carry
    // the ticks of 12:00 local time.
    const std::int64_t localTicks = DateTime(2024, 3, 1, 12, 0, 0).Ticks();

    // Two amounts are given on purpose: the history entry for this prize shows 100, the first of
    // them, and leaves out the 2 gems.
    const TestReward gold100{ItemType::CurrencyGold, "Gold", InventoryPrice({{"Currency_Gold", 100}, {"gems", 2}})};
    const TestReward gold50{ItemType::CurrencyGold, "Gold", InventoryPrice(InventoryCurrency("Currency_Gold", 50))};
    const TestReward crystals{ItemType::CurrencyDarkCrystals, "Crystals", InventoryPrice(InventoryCurrency("dc", 3))};
    const TestReward helper{ItemType::PlayerHelperItem, "Owl", InventoryPrice(InventoryCurrency("owl", 1))};
    // These two share an item type that has no counter of its own, and differ in whether a price
    // exists.
    const TestReward emeralds{ItemType::CurrencyEmerald, "Gems", InventoryPrice()};
    const TestReward unreadable{ItemType::CurrencyEmerald, "Broken", std::nullopt};
};

TEST_F(LotteryModelTest, ATenSpinCountsOnceAndRecordsEachPrizeInOrder) {
    LotteryModel lottery;
    // Here the caller passes the category along with each prize, while a single spin gets only the
    // prize and works the category out from it.
    lottery.TenSpin({{gold100, LotteryRewardType::Gold},
                     {helper, LotteryRewardType::Helper},
                     {gold50, LotteryRewardType::Gold},
                     {gold100, LotteryRewardType::Gold}});
    EXPECT_EQ(lottery.GetTenSpinCount(), 1);
    EXPECT_EQ(lottery.GetOneSpinCount(), 0);
    // Prizes are counted, not amounts: three gold prizes give 3, although they are worth 250
    // together.
    EXPECT_EQ(lottery.GetGoldRewardedCount(), 3);
    EXPECT_EQ(lottery.GetHelpersRewardedCount(), 1);
    EXPECT_EQ(lottery.GetWinHistory(), (std::vector<HistoryWinLotteryModel>{
                                           {ItemType::CurrencyGold, "Gold", 100, localTicks},
                                           {ItemType::PlayerHelperItem, "Owl", 1, localTicks},
                                           {ItemType::CurrencyGold, "Gold", 50, localTicks},
                                           {ItemType::CurrencyGold, "Gold", 100, localTicks},
                                       }));
}

TEST_F(LotteryModelTest, OneSpinCountsOnlyGoldCrystalsAndHelpers) {
    LotteryModel lottery;
    // The repeated crystals bring their counter to 2, while the two emerald prizes add to the spin
    // count and the history alone.
    for (const TestReward* reward : {&crystals, &emeralds, &unreadable, &crystals}) {
        lottery.OneSpin(*reward);
    }
    EXPECT_EQ(lottery.GetOneSpinCount(), 4);
    EXPECT_EQ(lottery.GetDarkCristalsRewardedCount(), 2);
    EXPECT_EQ(lottery.GetGoldRewardedCount(), 0);
    EXPECT_EQ(lottery.GetHelpersRewardedCount(), 0);
    // A prize without amounts, or whose amounts don't read, is recorded with count 0.
    const std::vector<HistoryWinLotteryModel>& history = lottery.GetWinHistory();
    // Stops the test here if entries are missing, since the lines below index into the list.
    ASSERT_EQ(history.size(), 4u);
    EXPECT_EQ(history[1].Count, 0);
    EXPECT_EQ(history[2].Name, "Broken");
    EXPECT_EQ(history[2].Count, 0);
}

TEST_F(LotteryModelTest, ClearResetsTheCountsAndCountersButKeepsTheHistory) {
    LotteryModel lottery;
    lottery.FirstSpin();
    lottery.OneSpin(gold100);
    // The getter hands back the counter held by the model, so incrementing the result changes the
    // model itself.
    lottery.GetEpicSpinCount().Increment();
    lottery.GetEpicSpinCount().Increment();
    lottery.GetLegendarySpinCount().Increment();
    // Gives the ticket count a non-zero value, so that the zero expected after clearing proves a
    // reset.
    lottery.RefreshTicketsStatistics(
        IncrementCounterInfo(ItemType::CurrencyLotteryTickets, 4, ChangeAmountReason::ExchangeCurrencies));
    EXPECT_TRUE(lottery.HadFirstSpin());
    EXPECT_EQ(lottery.GetEpicSpinCount().Get(), 2);

    lottery.Clear();
    EXPECT_FALSE(lottery.HadFirstSpin());
    EXPECT_EQ(lottery.GetOneSpinCount(), 0);
    EXPECT_EQ(lottery.GetGoldRewardedCount(), 0);
    EXPECT_EQ(lottery.GetPurchasedTickets(), 0);
    EXPECT_EQ(lottery.GetEpicSpinCount().Get(), 0);
    EXPECT_EQ(lottery.GetLegendarySpinCount().Get(), 0);
    // The single entry comes from the one gold spin; the first-spin mark adds none.
    EXPECT_EQ(lottery.GetWinHistory().size(), 1u);
}

TEST_F(LotteryModelTest, CountsOnlyTicketsGainedByExchange) {
    struct Case {
        const char* name;
        ItemType type;
        ChangeAmountReason reason;
        int expected;
    };
    // Item type and reason must both match. The first row meets both and adds its 5; the others
    // each miss one of the two and add nothing.
    const Case cases[] = {
        {"exchanged tickets", ItemType::CurrencyLotteryTickets, ChangeAmountReason::ExchangeCurrencies, 5},
        {"tickets from a prize", ItemType::CurrencyLotteryTickets, ChangeAmountReason::LotteryPrize, 0},
        {"tickets from the debug panel", ItemType::CurrencyLotteryTickets, ChangeAmountReason::FromDebugPanel, 0},
        {"exchanged gold", ItemType::CurrencyGold, ChangeAmountReason::ExchangeCurrencies, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new model for each row keeps the total of an earlier row out of the next result.
        LotteryModel lottery;
        lottery.RefreshTicketsStatistics(IncrementCounterInfo(c.type, 5, c.reason));
        EXPECT_EQ(lottery.GetPurchasedTickets(), c.expected);
    }
    LotteryModel lottery;
    // The event arrives as the base type, so the model has to find out its kind and pass over one
    // that carries no item type or reason.
    lottery.RefreshTicketsStatistics(OtherCounterInfo());
    EXPECT_EQ(lottery.GetPurchasedTickets(), 0);
}

TEST_F(LotteryModelTest, SavesItsFieldsUnderTheirNamesWithEmptySlotsAsNull) {
    LotteryModel lottery;
    // An untouched model writes null for both slots and for the history, not zero counters or an
    // empty list.
    EXPECT_EQ(Runtime::ToJson(lottery), R"({"_goldRewardedCount":0,"_darkCristalsRewardedCount":0,)"
                                        R"("_helpersRewardedCount":0,"_purchasedTicketCount":0,"_oneSpinCount":0,)"
                                        R"("_tenSpinCount":0,"_rareSpinCounts":[null,null],"_firstSpin":false,)"
                                        R"("_winHistory":null})");

    lottery.FirstSpin();
    lottery.OneSpin(crystals);
    // Only the second slot is filled by this call. The first stays null in the text below, so
    // using one rare counter does not create the other.
    lottery.GetLegendarySpinCount().Increment();
    const std::string json = Runtime::ToJson(lottery);
    // The item type is written as its number, so renumbering the enum would change what existing
    // saves mean.
    EXPECT_EQ(json, R"({"_goldRewardedCount":0,"_darkCristalsRewardedCount":1,"_helpersRewardedCount":0,)"
                    R"("_purchasedTicketCount":0,"_oneSpinCount":1,"_tenSpinCount":0,)"
                    R"("_rareSpinCounts":[null,{"_spinCount":1}],"_firstSpin":true,)"
                    R"("_winHistory":[{"ItemType":11000,"Name":"Crystals","Count":3,"Ticks":)" +
                        std::to_string(localTicks) + "}]}");
    // The read gives an optional, and an empty one never equals a model, so a failed read fails
    // here too.
    EXPECT_EQ(Runtime::FromJson<LotteryModel>(json), lottery);
}

TEST_F(LotteryModelTest, ASavedModelWithFewerSlotsOrFullCountsStillSpins) {
    // The slot list is shorter than the two slots in use and most keys are absent. The getters
    // must make room before they touch a slot, and the absent fields keep their defaults.
    auto lottery = Runtime::FromJson<LotteryModel>(R"({"_oneSpinCount":2147483647,"_rareSpinCounts":[]})");
    ASSERT_TRUE(lottery.has_value());
    lottery->GetLegendarySpinCount().Increment();
    EXPECT_EQ(lottery->GetLegendarySpinCount().Get(), 1);
    EXPECT_EQ(lottery->GetEpicSpinCount().Get(), 0);
    // The spin counter is already at the 32-bit maximum and must stay there instead of wrapping to
    // a negative number.
    lottery->OneSpin(gold50);
    EXPECT_EQ(lottery->GetOneSpinCount(), std::numeric_limits<std::int32_t>::max());
}

} // namespace
} // namespace Metagame
