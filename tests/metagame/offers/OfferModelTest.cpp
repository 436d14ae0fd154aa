/*
 * Checks how an offer row turns the cells of a sheet into values and back: flags, lists of ids,
 * key and value lines, and a duration in hours. Most tests fill the cells through the row's
 * setters, while the duration test runs the whole CSV import. Exported lists end each line with a
 * newline, the last one included, so the text can differ from what was read.
 */
#include "metagame/offers/OfferModel.h"

#include "tests/metagame/offers/OfferSheets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Metagame::Offers::CreatorType;
using Metagame::Offers::OfferCondition;
using Metagame::Offers::OfferModel;

TEST(OfferModelTest, FlagsStoreAnyNonZeroAsTrueAndReadBackZeroOrOne) {
    OfferModel row;
    for (int value : {1, -4, 7}) {
        row.SetActiveFlag(value);
        row.SetAutoOpenFlag(value);
        EXPECT_TRUE(row.active()) << value;
        EXPECT_TRUE(row.autoOpen()) << value;
        EXPECT_EQ(row.activeFlag(), 1);
    }
    row.SetActiveFlag(0);
    row.SetAutoOpenFlag(0);
    EXPECT_FALSE(row.active());
    EXPECT_EQ(row.activeFlag(), 0);
    EXPECT_EQ(row.autoOpenFlag(), 0);
}

TEST(OfferModelTest, ItemsIdsKeepOnlyEachLinesKeyAndExportTheIdsAlone) {
    OfferModel row;
    // The text after a colon is dropped, a blank line and a line with an empty key give nothing,
    // spaces are trimmed, and the repeated Items_A is kept in its place.
    row.SetItemsIdsString("Items_A:ignored\n\n :x\n  Items_B  \nItems_A");
    EXPECT_EQ(row.itemsIds(), (std::vector<std::string>{"Items_A", "Items_B", "Items_A"}));
    EXPECT_EQ(row.itemsIdsString(), "Items_A\nItems_B\nItems_A\n");
}

TEST(OfferModelTest, ConditionsAndConfigAreKeyValueLines) {
    OfferModel row;
    // The spaces around 1 are trimmed. A line without a colon becomes a condition with an empty
    // value, and it is written back without a colon.
    row.SetConditionsString("PayingPlayer: 1 \nUniquePrefabName:1\nFinishedMission");
    ASSERT_EQ(row.conditions().size(), 3u);
    EXPECT_EQ(row.conditions()[0], OfferCondition("PayingPlayer", "1"));
    EXPECT_EQ(row.conditions()[2], OfferCondition("FinishedMission", ""));
    EXPECT_EQ(row.conditionsString(), "PayingPlayer:1\nUniquePrefabName:1\nFinishedMission\n");

    row.SetConfigString("Redirect:Chests\nPrice:5");
    EXPECT_EQ(row.configString(), "Redirect:Chests\nPrice:5\n");
    EXPECT_EQ(row.config()["Price"], "5");
}

TEST(OfferModelTest, ANewRowIsEmptyAndUntimed) {
    const OfferModel row;
    EXPECT_TRUE(row.conditions().empty());
    EXPECT_TRUE(row.config().config.empty());
    EXPECT_EQ(row.creatorType(), CreatorType::Default);
    EXPECT_EQ(row.duration(), Runtime::TimeSpan::Zero());
}

TEST(OfferModelTest, DurationIsWholeHoursOfTheSheet) {
    OffersTest::OfferSheets sheets;
    // The eighth column of OffersHeader is the duration: 24 hours make one day in the first row,
    // and 0 in the second gives a zero time span.
    auto imported =
        sheets.Import(std::string(OffersTest::OffersHeader) + "1,0,Day,A,t,i,P,24,1,PlayerHelper,true,,\"\",\"\"\n"
                                                              "1,0,None,A,t,i,P,0,1,Default,false,,\"\",\"\"\n");
    // A failed import yields an empty result, so the test has to stop here before it reads through
    // the pointer.
    ASSERT_NE(imported.offers, nullptr);
    ASSERT_EQ(imported.offers->data.size(), 2u);
    const OfferModel& day = imported.offers->data[0];
    EXPECT_EQ(day.durationHours(), 24);
    EXPECT_EQ(day.duration(), Runtime::TimeSpan::FromDays(1));
    EXPECT_EQ(day.creatorType(), CreatorType::PlayerHelper);
    EXPECT_TRUE(day.ForceShowRightSide());
    EXPECT_EQ(imported.offers->data[1].duration(), Runtime::TimeSpan::Zero());
}

TEST(OfferModelTest, TheSpecialIconIsSetAtRunTime) {
    OfferModel row;
    EXPECT_EQ(row.specialIcon(), "");
    row.SetSpecialIcon("icon_offer_helper_wolf");
    EXPECT_EQ(row.specialIcon(), "icon_offer_helper_wolf");
}

} // namespace
