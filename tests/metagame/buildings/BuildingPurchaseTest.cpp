/*
 * Buys quarry levels through the actions of the record last pushed to the building's view, then
 * checks the store, the inventory, the player statistics and the pop-up. Settle or a run of ticks
 * has to come between an action and its checks, because the answers arrive over several frames.
 */
#include "tests/metagame/buildings/BuildingsTestSupport.h"

#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Metagame::Buildings {
namespace {

using Engine::Sdk::Billing::PurchaseStatus;
using Testing::QuarryLevel2;
using Testing::QuarryLevel3;

class BuildingPurchaseTest : public Testing::BuildingsFixture {
protected:
    // Null until a first record is pushed. Call it anew after each Settle, since a refresh brings
    // a new record and an older pointer would show the old state.
    std::shared_ptr<MiningRefreshInfo> Quarry() { return LastMining(EntityType::Quarry); }
    // Returns the whole history, so a state that was shown briefly and then replaced is still
    // found.
    std::vector<FillProductState> States() {
        std::vector<FillProductState> states;
        for (const auto& record : pushed[EntityType::Quarry])
            states.push_back(std::dynamic_pointer_cast<MiningRefreshInfo>(record)->FillProductState);
        return states;
    }
    static bool Has(const std::vector<FillProductState>& states, FillProductState state) {
        return std::find(states.begin(), states.end(), state) != states.end();
    }
};

TEST_F(BuildingPurchaseTest, ALevelBoughtShowsTheBoughtThenTheUpgradedPopupAndCountsThePlayerAsPaying) {
    Make();
    ASSERT_TRUE(Quarry());
    EXPECT_EQ(Quarry()->GetBuyPrice(), "149<sprite=0 {0}>");

    Runtime::LogCapture log;
    Quarry()->BuyEntityAction();
    Quarry()->BuyEntityAction(); // a double tap
    Settle();
    // Both presses come before any frame runs, so the second one meets a purchase still under way
    // and must not reach the store.
    EXPECT_EQ(store().CountCalls(std::string("Purchase:") + QuarryLevel2), 1);
    EXPECT_EQ(Held("Building_Quarry"), 1);
    EXPECT_EQ(statistics.GetPayingPlayerType(), PayingPlayerType::Paid);
    EXPECT_EQ(Popup(), "bought_text");

    // The new level's row brings the next product.
    ASSERT_EQ(Quarry()->Item->Level(), 2);
    EXPECT_EQ(Quarry()->GetBuyPrice(), "299<sprite=0 {0}>");
    Quarry()->BuyEntityAction();
    Settle();
    EXPECT_EQ(store().CountCalls(std::string("Purchase:") + QuarryLevel3), 1);
    // The entry's count runs one behind the level: count 1 is level 2, count 2 is level 3, the top
    // one here.
    EXPECT_EQ(Held("Building_Quarry"), 2);
    EXPECT_EQ(Popup(), "upgraded_text");
    EXPECT_EQ(Quarry()->UpgradeViewState, MetagameTablesData::InventoryItems::UpgradeState::MaxUpgrade);
    EXPECT_EQ(Quarry()->GetBuyPrice(), "") << "the top level sells nothing";
}

TEST_F(BuildingPurchaseTest, AFailedOrCancelledPurchaseChangesNothing) {
    Make();
    struct Case {
        PurchaseStatus status;
        const char* popup;
    };
    // Both failures try the same product in one run. The second can start because the first left
    // the price and the count as they were, and the two store calls at the end confirm that both
    // attempts were made.
    for (const Case& c : {Case{PurchaseStatus::FailPaymentDeclined, "error_text"},
                          Case{PurchaseStatus::FailUserCancelled, "cancel_text"}}) {
        store().SetPurchaseStatus(QuarryLevel2, c.status);
        ASSERT_EQ(Quarry()->GetBuyPrice(), "149<sprite=0 {0}>") << c.popup;
        Quarry()->BuyEntityAction();
        Settle();
        EXPECT_EQ(Held("Building_Quarry"), 0) << c.popup;
        EXPECT_EQ(statistics.GetPayingPlayerType(), PayingPlayerType::Free) << c.popup;
        EXPECT_EQ(Popup(), c.popup);
    }
    EXPECT_EQ(store().CountCalls(std::string("Purchase:") + QuarryLevel2), 2);
}

TEST_F(BuildingPurchaseTest, OfflineThePanelIsToldTwoSecondsAfterTheRefreshAndARetryFindsTheProduct) {
    iap->online = false;
    Make();
    // Three half-second steps give 1.5 s on top of the frames Make has run; the fourth step passes
    // the two seconds.
    scenario.Tick(0.5, 3);
    EXPECT_FALSE(Has(States(), FillProductState::NoInternet)) << "1.6 s after the refresh";
    scenario.Tick(0.5, 1);
    EXPECT_EQ(Quarry()->FillProductState, FillProductState::NoInternet);
    EXPECT_EQ(Quarry()->GetBuyPrice(), "");
    Quarry()->BuyEntityAction();
    Settle();
    EXPECT_TRUE(store().calls().empty()) << "nothing to buy without a product";

    iap->online = true;
    Quarry()->RefreshAction();
    Settle();
    EXPECT_EQ(Quarry()->GetBuyPrice(), "149<sprite=0 {0}>");
}

TEST_F(BuildingPurchaseTest, AFailedStoreOrAnUnlistedProductIsAnErrorAndStartsNoFurtherLookups) {
    store().FailInit(true);
    Make();
    scenario.Tick(0.5, 5);
    EXPECT_EQ(Quarry()->FillProductState, FillProductState::Error);

    store().FailInit(false);
    // The store now initialises but knows no product, so the second half reaches Error by another
    // road than the first.
    Engine::Sdk::Billing::BillingService::Reset(); // a store that lists nothing
    Quarry()->RefreshAction();
    scenario.Tick(0.5, 5);
    Settle();
    EXPECT_EQ(Quarry()->FillProductState, FillProductState::Error);
    // Taken once the error has settled; ten more half-second steps must not add another
    // initialisation.
    const int initialisations = store().CountCalls("Initialize");
    scenario.Tick(0.5, 10);
    Settle();
    EXPECT_EQ(store().CountCalls("Initialize"), initialisations);
}

} // namespace
} // namespace Metagame::Buildings
