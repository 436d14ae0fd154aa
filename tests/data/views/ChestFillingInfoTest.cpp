/*
 * Builds chest previews from a chest row and checks the lines shown, the hero filter and the
 * optional button. Chest supplies a filled row, and Lines reads each preview line's two parameters
 * into plain values that can be compared. Those parameters are functions evaluated on each read,
 * so a preview follows later changes in the research model. SetChestData rebuilds the lines and
 * the filter but leaves the button alone.
 */
#include "data/views/ChestFillingInfo.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace Metagame {
namespace {

using MetagameTablesData::Chests::CardFilterType;
using MetagameTablesData::Chests::ChestData;
using MetagameTablesData::Chests::StateChest;

// A plain copy of one preview line, with defaulted equality so whole lists can be compared at
// once.
struct Line {
    ChestItemType type;
    std::int32_t first;
    std::int32_t second;
    bool operator==(const Line&) const = default;
};

// Calls both parameter functions now, so the result is a snapshot; call it again after changing
// the row's inputs.
std::vector<Line> Lines(const ChestFillingInfo& info) {
    std::vector<Line> lines;
    for (const ChestItemParamInfo& line : info.ChestItemParamInfos) {
        lines.push_back({line.ChestItemType, line.FirstParam(), line.SecondParam()});
    }
    return lines;
}

// The minimum and maximum differ in every range, so swapped ends would show. Gold has a single
// amount, which the preview repeats as both ends.
ChestData Chest() {
    ChestData row;
    row.SetFullName("chest_full_rare");
    row.SetTotalCardCount(25);
    row.SetMinScrolls(2);
    row.SetMaxScrolls(6);
    row.SetMinLotteryTickets(0);
    row.SetMaxLotteryTickets(2);
    row.SetMinHerbage(10);
    row.SetMaxHerbage(20);
    row.SetMinMetal(3);
    row.SetMaxMetal(7);
    row.SetMinEmerald(1);
    row.SetMaxEmerald(5);
    row.SetGold(350);
    row.SetCardFilter(CardFilterType::Ilya);
    return row;
}

TEST(ChestFillingInfoTest, ThePreviewListsSevenLinesInOrderAndRereadsTheRowOnEveryCall) {
    ChestData row = Chest();
    Laboratory::ResearchModel research;
    // The row is given the model's address, which is how the edits to research further down reach
    // the finished preview.
    row.SetResearchModifiers(&research);
    const ChestFillingInfo info(row, nullptr);

    EXPECT_EQ(info.ChestName, "chest_full_rare");
    EXPECT_EQ(info.CardFilterType, CardFilterType::Ilya);
    EXPECT_EQ(info.ChestButtonInfo, nullptr);
    EXPECT_EQ(Lines(info), (std::vector<Line>{{ChestItemType::Cards, 25, 0},
                                              {ChestItemType::Scrolls, 2, 6},
                                              {ChestItemType::LotteryTikets, 0, 2},
                                              {ChestItemType::Herbage, 10, 20},
                                              {ChestItemType::Metal, 3, 7},
                                              {ChestItemType::Gems, 1, 5},
                                              {ChestItemType::Gold, 350, 350}}));

    // Both ends are scaled: 10 and 20 times 1.5 give 15 and 30, while 3 and 7 times 1.25 give 3.75
    // and 8.75, cut to 3 and 8.
    research.HerbageModifier = 1.5f;
    research.MetalModifier = 1.25f;
    const std::vector<Line> later = Lines(info);
    EXPECT_EQ(later[3], (Line{ChestItemType::Herbage, 15, 30})) << "a research gained later shows at once";
    EXPECT_EQ(later[4], (Line{ChestItemType::Metal, 3, 8})) << "3.75 and 8.75 rounded down";
}

TEST(ChestFillingInfoTest, AChestWithoutCardsShowsEveryHeroAndRebuildingReplacesTheLines) {
    ChestData row = Chest();
    // The row still asks for Ilya; only the zero card count makes the preview fall back to All.
    row.SetTotalCardCount(0);
    auto button = std::make_shared<ChestButtonInfo>(
        StateChest::Unlocking, Price(PriceCurrency(CurrencyType::Emerald, 3)), 1800.0, 42, 0.5f, [] {});
    ChestFillingInfo info(row, button);
    EXPECT_EQ(info.CardFilterType, CardFilterType::All) << "the hero filter only matters with cards";
    EXPECT_EQ(Lines(info).front(), (Line{ChestItemType::Cards, 0, 0}));
    EXPECT_EQ(info.ChestButtonInfo, button);
    EXPECT_EQ(button->StateChest, StateChest::Unlocking);
    EXPECT_EQ(button->Price.Currencies().front().Count(), 3);
    EXPECT_DOUBLE_EQ(button->Seconds, 1800.0);
    EXPECT_EQ(button->UnlockedTicks, 42);
    EXPECT_FLOAT_EQ(button->PricePerMinute, 0.5f);

    ChestData other = Chest();
    other.SetGold(7);
    // The new row has 25 cards, so its Ilya filter applies again, which shows that the filter is
    // recomputed along with the lines.
    info.SetChestData(other);
    EXPECT_EQ(info.ChestItemParamInfos.size(), 7u) << "rebuilt, not appended";
    EXPECT_EQ(Lines(info).back(), (Line{ChestItemType::Gold, 7, 7}));
    EXPECT_EQ(info.CardFilterType, CardFilterType::Ilya);
    EXPECT_EQ(info.ChestButtonInfo, button) << "the button stays";
}

} // namespace
} // namespace Metagame
