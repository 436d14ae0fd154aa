/*
 * Checks how named conditions decide whether an offer row may be shown. The fixture holds the
 * player's models, the tables, the offer records and the current list, and builds a registry over
 * them; a test then passes a row and a list of name and value pairs to CheckConditions. Some
 * inputs are read live through pointers, such as the current list, while the recorded offers are
 * fixed when the registry is built, so it matters whether a test changes state before or after
 * calling Registry(). The last test covers the static lists meant for the editor.
 */
#include "tests/metagame/offers/OffersTestSupport.h"

#include "metagame/offers/OffersConditions.h"
#include "metagame/offers/PayingPlayerTypeCondition.h"

#include "data/models/GameProgressModel.h"
#include "data/models/GameTournamentModel.h"
#include "data/models/StoreStatisticsModel.h"
#include "data/tables/MetagameData.h"
#include "data/tables/PlayerHelperData.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Metagame::Offers::OfferCondition;
using Metagame::Offers::OfferModel;
using Metagame::Offers::OffersConditions;
using OffersTesting::Row;

// The registry over a player who finished the first story mission and had an offer "Old" before this visit; the
// tournament week names the helper "PH_Fox" of rarity 2.
class OffersConditionsTest : public testing::Test {
protected:
    // The state set here makes one value succeed for the mission, helper and prize conditions:
    // "01_001_Mission", rarity "2" and "Old". The cases then vary the value or the helper to get
    // the opposite answer.
    OffersConditionsTest() {
        progress.StorylineFinishedMissions = {"01_001_Mission"};
        Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperData fox;
        fox.SetID("PH_Fox");
        fox.SetRare(2);
        tables.PlayerHelpers.push_back(fox);
        tournament.PlayerHelperID = "PH_Fox";
        records->Add("Old", Runtime::DateTime::Now());
    }

    // Builds a new registry at each call. "Old" was added in the constructor, so it counts as an
    // earlier offer for any registry made here.
    std::unique_ptr<OffersConditions> Registry() {
        return std::make_unique<OffersConditions>(&progress, &store, &current, &tournament, &tables, nullptr,
                                                  records.get());
    }

    // Declared first, so it exists before the other members and the constructor body, which reads
    // the clock, and is destroyed after them.
    Halvo::Testing::Scenario scenario;
    Metagame::GameProgressModel progress;
    Metagame::StoreStatisticsModel store;
    Metagame::GameTournamentModel tournament;
    Metagame::MetagameTablesData::MetagameData tables;
    // Handed to the registry by address, so a test can change the list after the registry is
    // built. The pointers do not own the rows, which must outlive their use here.
    std::vector<OfferModel*> current;
    std::unique_ptr<Metagame::Offers::UserOffersConfig> records =
        std::make_unique<Metagame::Offers::UserOffersConfig>();
};

TEST_F(OffersConditionsTest, EachConditionHoldsExactlyWhenItsTestAgrees) {
    struct Case {
        const char* name;
        std::vector<OfferCondition> conditions;
        bool paying;
        std::string helper;
        bool expected;
    };
    // Conditions are joined by "and": a finished mission beside the unknown PayingPlayr gives
    // false. An unknown name fails, but the empty name passes whatever its value. For
    // PayingPlayer, " 1 " is trimmed and asks for a payer, while "0", "2" and "" let a free player
    // through. The rarity test finds the week's helper by ID and compares its rarity, 2 for
    // PH_Fox; a missing helper, an empty ID or a value such as "two" gives false and no error.
    const std::vector<Case> cases = {
        {"no conditions", {}, false, "PH_Fox", true},
        {"the empty name", {{"", "anything"}}, false, "PH_Fox", true},
        {"a misspelt name", {{"FinishedMision", "01_001_Mission"}}, false, "PH_Fox", false},
        {"a misspelt name beside true ones",
         {{"FinishedMission", "01_001_Mission"}, {"PayingPlayr", "0"}},
         false,
         "PH_Fox",
         false},
        {"a finished mission", {{"FinishedMission", "01_001_Mission"}}, false, "PH_Fox", true},
        {"an unfinished mission", {{"FinishedMission", "01_002_Mission"}}, false, "PH_Fox", false},
        {"1 in spaces, paying", {{"PayingPlayer", " 1 "}}, true, "PH_Fox", true},
        {"1 in spaces, free", {{"PayingPlayer", " 1 "}}, false, "PH_Fox", false},
        {"0, free", {{"PayingPlayer", "0"}}, false, "PH_Fox", true},
        {"0, paying", {{"PayingPlayer", "0"}}, true, "PH_Fox", false},
        {"2, free", {{"PayingPlayer", "2"}}, false, "PH_Fox", true},
        {"empty, free", {{"PayingPlayer", ""}}, false, "PH_Fox", true},
        {"empty, paying", {{"PayingPlayer", ""}}, true, "PH_Fox", false},
        {"the helper's rarity", {{"CheckTournamentPlayerHelper", "2"}}, false, "PH_Fox", true},
        {"another rarity", {{"CheckTournamentPlayerHelper", "3"}}, false, "PH_Fox", false},
        {"a rarity that is no number", {{"CheckTournamentPlayerHelper", "two"}}, false, "PH_Fox", false},
        {"a helper the table lacks", {{"CheckTournamentPlayerHelper", "2"}}, false, "PH_Wolf", false},
        {"no helper this week", {{"CheckTournamentPlayerHelper", "2"}}, false, "", false},
        {"an earlier run's offer", {{"CheckPrizeBogatyri", "Old"}}, false, "PH_Fox", true},
        {"an offer never recorded", {{"CheckPrizeBogatyri", "Other"}}, false, "PH_Fox", false},
    };
    const OfferModel row = Row({.id = "Offer"});
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The store is shared by the cases, so an earlier payment has to be wiped: "1 in spaces,
        // free" runs right after a paying case and would otherwise pass as a payer.
        store.Clear();
        if (test.paying)
            store.PlayerPay();
        tournament.PlayerHelperID = test.helper;
        // The registry is made after the store and helper are set, so each case is judged on its
        // own state.
        EXPECT_EQ(Registry()->CheckConditions(row, test.conditions), test.expected);
    }
}

TEST_F(OffersConditionsTest, ThePrizeChainTestSeesOnlyTheRecordsHeldWhenTheRegistryWasBuilt) {
    const auto registry = Registry();
    // Added after the registry was built, so "New" stays unknown to it even though it shares the
    // same records object.
    records->Add("New", Runtime::DateTime::Now());
    const OfferModel row = Row({.id = "Offer"});
    EXPECT_TRUE(registry->CheckConditions(row, {{"CheckPrizeBogatyri", "Old"}}));
    EXPECT_FALSE(registry->CheckConditions(row, {{"CheckPrizeBogatyri", "New"}}));
}

TEST_F(OffersConditionsTest, AUniqueTemplateBlocksLaterRowsOfItOnceTheCurrentListHoldsOne) {
    const auto registry = Registry();
    OfferModel first = Row({.id = "First", .prefab = "Chest"});
    OfferModel second = Row({.id = "Second", .prefab = "Chest"});
    OfferModel loose = Row({.id = "Loose", .prefab = "Chest"});
    OfferModel other = Row({.id = "Other", .prefab = "Pack"});
    // The leading space is deliberate: the value still has to be read as 1.
    const std::vector<OfferCondition> unique = {{"UniquePrefabName", " 1"}};

    EXPECT_TRUE(registry->CheckConditions(first, unique)) << "nothing current yet";
    // No new registry is made here. The same one changes its answer for the Chest template because
    // it reads the list through the pointer.
    current.push_back(&first);
    EXPECT_FALSE(registry->CheckConditions(second, unique)) << "the live list now holds the template";
    EXPECT_TRUE(registry->CheckConditions(other, unique)) << "another template";
    EXPECT_TRUE(registry->CheckConditions(loose, {{"UniquePrefabName", "0"}})) << "not asked to be unique";

    // First is gone from the list and Loose takes its place. The test compares the templates of
    // the listed rows, Chest with Chest, and does not ask under which conditions a listed row got
    // in.
    current = {&loose};
    EXPECT_FALSE(registry->CheckConditions(second, unique)) << "a row that is not unique itself still blocks";
}

TEST(OfferConditionValues, TheEditorOffersFourNamesAndValuesForTwoOfThem) {
    // CheckTournamentPlayerHelper and CheckPrizeBogatyri are evaluated by the registry but do not
    // appear in this list. The empty first entry matches the empty name that CheckConditions
    // accepts.
    EXPECT_EQ(OffersConditions::conditionsNames(),
              (std::vector<std::string>{"", "FinishedMission", "PayingPlayer", "UniquePrefabName"}));
    Metagame::MetagameTablesData::MetagameData first;
    Metagame::MetagameTablesData::MetagameData second;
    // Two assets of different sizes show that the mission IDs are joined in asset order, then in
    // row order: two from the first, one from the second.
    first.StorylineMissions.resize(2);
    second.StorylineMissions.resize(1);
    first.StorylineMissions[0].SetID("01_001_Mission");
    first.StorylineMissions[1].SetID("01_002_Mission");
    second.StorylineMissions[0].SetID("02_001_Mission");
    const std::vector<const Metagame::MetagameTablesData::MetagameData*> assets = {&first, &second};
    EXPECT_EQ(OffersConditions::GetConditionValues("FinishedMission", assets),
              (std::vector<std::string>{"01_001_Mission", "01_002_Mission", "02_001_Mission"}));
    EXPECT_EQ(OffersConditions::GetConditionValues("PayingPlayer", assets), (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(Metagame::Offers::PayingPlayerTypeCondition::GetPaidTypeList(), (std::vector<std::string>{"0", "1"}));
    // An empty result means there are no values to choose from, although the condition itself does
    // take a value such as "1".
    EXPECT_TRUE(OffersConditions::GetConditionValues("UniquePrefabName", assets).empty());
}

} // namespace
