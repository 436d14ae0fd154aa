/*
 * Checks a row of offer items in two respects: its text cell, with one item per line and an
 * optional count, and a function that can stand in for the row's own items. The function answers
 * while the handle from SetGetItemsFunc is alive and no later function has replaced it. Once it is
 * gone, the row gives its own items again.
 */
#include "metagame/offers/OfferItemsModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Metagame::Offers::OfferItem;
using Metagame::Offers::OfferItemsModel;

OfferItemsModel Row(std::string id, std::vector<OfferItem> items = {}) {
    return OfferItemsModel(std::move(id), "com.halvo.game.gems_small", 0, std::move(items));
}

TEST(OfferItemsModelTest, ItemsCellReadsCountsAndWritesAZeroCountAsTheIdAlone) {
    OfferItemsModel row;
    // Covers a plain count, a count that is no number and reads as 0, an id without a count, a
    // blank line that gives no item, and spaces that are trimmed from both the id and the count.
    row.SetItemsString("Currency_Emerald:80\nChest_Rare:many\nBomb_Fire_1\n\n Potion_Heal_2 : 3 ");
    EXPECT_EQ(row.items(), (std::vector<OfferItem>{
                               {"Currency_Emerald", 80}, {"Chest_Rare", 0}, {"Bomb_Fire_1", 0}, {"Potion_Heal_2", 3}}));
    EXPECT_EQ(row.itemsString(), "Currency_Emerald:80\nChest_Rare\nBomb_Fire_1\nPotion_Heal_2:3\n");

    OfferItemsModel again;
    // The text "many" is lost on export, yet the items come out equal, because an absent count
    // reads as 0 too.
    again.SetItemsString(row.itemsString());
    EXPECT_EQ(again.items(), row.items());
}

TEST(OfferItemsModelTest, TheItemsFunctionAnswersUntilItsHandleIsDropped) {
    OfferItemsModel row = Row("Items_A", {{"Currency_Gold", 5}});
    {
        const auto handle = row.SetGetItemsFunc([] { return std::vector<OfferItem>{{"Chest_Epic", 1}}; });
        EXPECT_EQ(row.items(), (std::vector<OfferItem>{{"Chest_Epic", 1}}));
    }
    EXPECT_EQ(row.items(), (std::vector<OfferItem>{{"Currency_Gold", 5}}));
}

TEST(OfferItemsModelTest, ALaterFunctionReplacesAnEarlierOneWhoseHandleThenDoesNothing) {
    OfferItemsModel row = Row("Items_A");
    auto first = row.SetGetItemsFunc([] { return std::vector<OfferItem>{{"First", 1}}; });
    auto second = row.SetGetItemsFunc([] { return std::vector<OfferItem>{{"Second", 2}}; });
    first.Reset();
    EXPECT_EQ(row.items(), (std::vector<OfferItem>{{"Second", 2}}));
    // The row was built without items of its own, so nothing is left once the second handle is
    // dropped.
    second.Reset();
    EXPECT_TRUE(row.items().empty());
}

TEST(OfferItemsModelTest, ACopiedRowStartsWithoutTheFunction) {
    OfferItemsModel row = Row("Items_A", {{"Currency_Gold", 5}});
    const auto handle = row.SetGetItemsFunc([] { return std::vector<OfferItem>{{"Chest_Epic", 1}}; });
    const OfferItemsModel copy = row;
    EXPECT_EQ(copy.items(), (std::vector<OfferItem>{{"Currency_Gold", 5}}));
}

TEST(OfferItemsModelTest, AHandleOutlivingItsRowDoesNothing) {
    auto row = std::make_unique<OfferItemsModel>(Row("Items_A"));
    auto handle = row->SetGetItemsFunc([] { return std::vector<OfferItem>{{"Chest_Epic", 1}}; });
    // The row goes first, on purpose. No expectation follows, as the point is that resetting the
    // handle does not reach into the destroyed row.
    row.reset();
    handle.Reset();
}

TEST(OfferItemsModelTest, TheSharedEmptyRowRefusesAFunctionSoNoPageGrantsThroughIt) {
    OfferItemsModel& empty = OfferItemsModel::empty();
    EXPECT_EQ(&empty, &OfferItemsModel::empty());
    const auto handle = empty.SetGetItemsFunc([] { return std::vector<OfferItem>{{"Chest_Epic", 1}}; });
    EXPECT_TRUE(empty.items().empty());
    EXPECT_EQ(empty.id(), "");
}

} // namespace
