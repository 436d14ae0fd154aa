/*
 * Checks how the ids in an offer's items cell are resolved to rows of the items table, as a list
 * and as the single row of the first id. Before each test the fixture imports three offers and
 * three items rows from sheet text, and the tests pass those offers to the imported table. Rows
 * are compared by id and discount, or by address where identity matters, because a lookup hands
 * out the table's own row and not a copy.
 */
#include "metagame/offers/OffersItemsConfig.h"

#include "tests/metagame/offers/OfferSheets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Metagame::Offers::OfferItemsModel;
using Metagame::Offers::OfferModel;

// Offers naming items rows, over a table where Items_A comes twice (the first has the discount 20) and Items_Gone
// is missing.
class OffersItemsConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A line break inside the quoted cell separates two items ids. NoIds leaves that cell
        // bare, which gives an offer with no ids.
        imported = sheets.Import(std::string(OffersTest::OffersHeader) +
                                     "1,0,Both,A,t,i,P,0,1,Default,false,\"Items_A\nItems_B\",\"\",\"\"\n"
                                     "1,0,MissingFirst,A,t,i,P,0,1,Default,false,\"Items_Gone\nItems_B\",\"\",\"\"\n"
                                     "1,0,NoIds,A,t,i,P,0,1,Default,false,,\"\",\"\"\n",
                                 std::string(OffersTest::ItemsHeader) +
                                     "Items_A,com.halvo.game.gems_small,20,Currency_Emerald:80\n"
                                     "Items_B,com.halvo.game.gems_large,0,Currency_Gold:5\n"
                                     "Items_A,com.halvo.game.gems_huge,0,Currency_Emerald:1\n");
        // A fatal failure here keeps the test body from running on a null table.
        ASSERT_NE(imported.offers, nullptr);
    }
    const OfferModel& Offer(int index) const { return imported.offers->data.at(index); }
    // The discount tells the two Items_A rows apart: the first reads Items_A/20, the last
    // Items_A/0.
    std::vector<std::string> Ids(const std::vector<OfferItemsModel*>& rows) const {
        std::vector<std::string> ids;
        for (const OfferItemsModel* row : rows)
            ids.push_back(row->id() + "/" + std::to_string(row->discount()));
        return ids;
    }

    OffersTest::OfferSheets sheets;
    Metagame::Offers::OffersSheetsImport::Imported imported;
};

TEST_F(OffersItemsConfigTest, AllItemsAreTheRowsFoundInTheOffersOrderTheFirstOfAnIdWinning) {
    EXPECT_EQ(Ids(imported.items->GetAllItems(Offer(0))), (std::vector<std::string>{"Items_A/20", "Items_B/0"}));
    EXPECT_EQ(Ids(imported.items->GetAllItems(Offer(1))), (std::vector<std::string>{"Items_B/0"}));
    EXPECT_TRUE(imported.items->GetAllItems(Offer(2)).empty());
}

TEST_F(OffersItemsConfigTest, ItemsAreTheFirstIdsRowOrTheSharedEmptyRow) {
    OfferItemsModel& first = imported.items->GetItems(Offer(0));
    EXPECT_EQ(&first, &imported.items->data[0]);
    EXPECT_EQ(&imported.items->GetItems(Offer(1)), &OfferItemsModel::empty()) << "a later id does not stand in";
    EXPECT_EQ(&imported.items->GetItems(Offer(2)), &OfferItemsModel::empty());
}

TEST_F(OffersItemsConfigTest, APagesItemsFunctionStaysOnItsOwnRow) {
    const auto handle = imported.items->GetItems(Offer(0)).SetGetItemsFunc([] {
        return std::vector<Metagame::Offers::OfferItem>{{"Chest_Epic", 1}};
    });
    // The first id of offer 1 has no row, so this reaches the shared empty row. A function kept
    // there would leak into offer 2, which gets the same row.
    const auto refused = imported.items->GetItems(Offer(1)).SetGetItemsFunc([] {
        return std::vector<Metagame::Offers::OfferItem>{{"Chest_Legendary", 1}};
    });
    EXPECT_EQ(imported.items->GetItems(Offer(0)).items().front().id(), "Chest_Epic");
    EXPECT_TRUE(imported.items->GetItems(Offer(2)).items().empty()) << "the empty row took no function";
    EXPECT_EQ(imported.items->GetAllItems(Offer(1)).front()->items().front().id(), "Currency_Gold");
}

} // namespace
