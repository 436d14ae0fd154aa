/*
 * Drives the subscription controller against a scripted store and a test clock, and checks what
 * reaches the slot records, the saved models and the perk callbacks. A test first arranges saved
 * models and the store's answers, since creating the controller already triggers a check, and then
 * reads the last record pushed for a slot or calls an action stored in it. Asynchronous results
 * are read after Settle. Tests that compare perk callbacks call Watch before the controller
 * exists, so reactions fired during creation are caught. Table tests share one fixture, so they
 * reset its state and dispose of the controller between cases.
 */
#include "tests/metagame/store/SubscriptionsTestSupport.h"

#include "platform/runtime/TimeSpan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Metagame::Store {
namespace {

using Engine::Sdk::Billing::BillingSubscriptionStatus;
using Engine::Sdk::Billing::PurchaseStatus;
using MetagameTablesData::GameBuffActions;
using MetagameTablesData::GameBuffType;
using Calls = std::vector<std::string>;
constexpr std::int64_t Day = Runtime::TimeSpan::TicksPerDay;

class SubscriptionControllerTest : public Testing::SubscriptionsFixture {
protected:
    // Every perk's activation and daily reactions, as a reacting controller would hold them.
    void Watch() {
        for (GameBuffType type : {GameBuffType::FastChests, GameBuffType::FastRaids, GameBuffType::BigBag,
                                  GameBuffType::DailyGift, GameBuffType::StopAdvertising}) {
            const std::string name(Runtime::EnumName(type));
            // The name is captured by copy because the callbacks outlive the loop's local string.
            // For the BigBag perk an activation adds "BigBag on" to calls and a deactivation adds
            // "BigBag off".
            held.push_back(Buff(type).RegisterActivationAction(
                GameBuffActions::Mode::Adds, [this, name](bool on) { calls.push_back(name + (on ? " on" : " off")); }));
            held.push_back(Buff(type).RegisterDailyAction(GameBuffActions::Mode::Adds,
                                                          [this, name] { calls.push_back(name + " daily"); }));
        }
    }

    Calls calls;
    // Declared after calls, so it is destroyed first and the callbacks are gone before the vector
    // they write to.
    std::vector<Runtime::ScopedSubscription> held;
};

TEST_F(SubscriptionControllerTest, CreatedOfflineTheSlotsShowUnknownWithoutAPopupAndARetryWaitsOnItsPopup) {
    iap->online = false;
    Make();
    ASSERT_TRUE(Last(EntityType::StoreSubscriptionSlot_1));
    ASSERT_TRUE(Last(EntityType::StoreSubscriptionSlot_2));
    EXPECT_EQ(Last(EntityType::StoreSubscriptionSlot_1)->PurchaseState, PurchaseState::Unknown);
    EXPECT_EQ(Last(EntityType::StoreSubscriptionSlot_2)->PurchaseState, PurchaseState::Unknown);
    EXPECT_FALSE(parts.dialog->IsOpenedSelf());
    EXPECT_EQ(iap->checks, 1);

    // A retry by the player opens the popup first and checks later. After 1.4 s there is still one
    // check; after 0.4 s more, 1.8 s in all, the second has run, so the wait ends between the two.
    Last(EntityType::StoreSubscriptionSlot_1)->RefreshAction();
    EXPECT_TRUE(parts.dialog->IsOpenedSelf());
    EXPECT_EQ(parts.text->term(), "check_text");
    scenario.Tick(0.7, 2); // 1.4 s
    EXPECT_EQ(iap->checks, 1);
    scenario.Tick(0.2, 2);
    Settle();
    EXPECT_EQ(iap->checks, 2);
    // Still offline: the player is told.
    EXPECT_EQ(parts.text->term(), "offline_text");
    EXPECT_EQ(Last(EntityType::StoreSubscriptionSlot_1)->PurchaseState, PurchaseState::Unknown);

    iap->online = true;
    Last(EntityType::StoreSubscriptionSlot_1)->RefreshAction();
    scenario.Tick(0.5, 4);
    Settle();
    const auto slot = Last(EntityType::StoreSubscriptionSlot_1);
    EXPECT_EQ(slot->PurchaseState, PurchaseState::NotPurchased);
    // The {0} is still unfilled in the record; the slot that shows the price puts in its own text.
    EXPECT_EQ(slot->PriceText, "299<sprite=0 {0}>");
    EXPECT_FALSE(parts.dialog->IsOpenedSelf()) << "the store's answer closes the check-internet popup";
}

TEST_F(SubscriptionControllerTest, TheSlotRecordsCarryThePerksOfTheirRowWithTheirParameters) {
    saved().Add({"Subscription_Prince", true, Today()});
    store().SetSubscription(Testing::PrinceProduct, {BillingSubscriptionStatus::Subscribed, std::nullopt});
    Make();
    const auto bogatyr = Last(EntityType::StoreSubscriptionSlot_1);
    const auto prince = Last(EntityType::StoreSubscriptionSlot_2);
    ASSERT_TRUE(bogatyr && prince);
    EXPECT_EQ(bogatyr->SubscriptionName, "subscription_bogatyr");
    // The descriptions list the row's perks even while the subscription is not held, so
    // HasDailyGift stays false although the gift is the third entry.
    EXPECT_EQ(bogatyr->BuffDescriptions,
              (std::vector<LocalizedParam>{
                  {"buff_desc_fast_chests", {"2"}}, {"buff_desc_big_bag", {"8"}}, {"buff_desc_daily_gift", {"30"}}}));
    EXPECT_FALSE(bogatyr->HasDailyGift) << "not held";
    EXPECT_EQ(prince->PurchaseState, PurchaseState::Purchased);
    EXPECT_TRUE(prince->HasDailyGift);
    EXPECT_EQ(prince->PriceText, "");
    EXPECT_EQ(prince->BuffDescriptions[1], (LocalizedParam{"buff_desc_stop_advertising", {"0"}}));
}

TEST_F(SubscriptionControllerTest, APurchaseReusesTheSavedModelAwaitsTheCongratulationThenSwitchesThePerksOn) {
    // An ended subscription from ten days back is on record. Buying it again must update this
    // model in place, so the list stays at size 1, with Purchased set and LastUsedTime moved to
    // today.
    saved().Add({"Subscription_Bogatyr", false, Today() - 10 * Day});
    Watch();
    Make();
    Last(EntityType::StoreSubscriptionSlot_1)->BuyAction();
    Settle();

    ASSERT_EQ(saved().SubscriptionModels.size(), 1u);
    EXPECT_TRUE(saved().SubscriptionModels[0].Purchased);
    EXPECT_EQ(saved().SubscriptionModels[0].LastUsedTime, Today());
    EXPECT_TRUE(data->HasGameBuff(GameBuffType::BigBag));
    EXPECT_EQ(parts.text->term(), "subscription_bogatyr_thanks");
    EXPECT_EQ(calls, Calls{}) << "the perks wait for the congratulation";
    EXPECT_EQ(store().CountCalls(std::string("Purchase:") + Testing::BogatyrProduct), 1);

    parts.ok->onClick().Invoke();
    Settle();
    EXPECT_EQ(calls, (Calls{"FastChests on", "BigBag on", "DailyGift on"}));
    EXPECT_EQ(Last(EntityType::StoreSubscriptionSlot_1)->PurchaseState, PurchaseState::Purchased);
    EXPECT_TRUE(Last(EntityType::StoreSubscriptionSlot_1)->HasDailyGift);
}

TEST_F(SubscriptionControllerTest, AFailedOrCancelledPurchaseRecordsNothing) {
    struct Case {
        const char* name;
        PurchaseStatus status;
        const char* popup;
    };
    for (const Case& test : {Case{"cancelled", PurchaseStatus::FailUserCancelled, "cancel_text"},
                             Case{"failed", PurchaseStatus::FailUnknown, "error_text"}}) {
        SCOPED_TRACE(test.name);
        store().SetPurchaseStatus(Testing::PrinceProduct, test.status);
        Make();
        // Clears the text of the previous case, so the popup term checked below must come from
        // this purchase.
        parts.text->SetTerm("");
        const std::size_t pushes = pushed[EntityType::StoreSubscriptionSlot_2].size();
        Last(EntityType::StoreSubscriptionSlot_2)->BuyAction();
        Settle();
        EXPECT_TRUE(saved().SubscriptionModels.empty());
        EXPECT_EQ(parts.text->term(), test.popup);
        // A failure pushes the slots again; a cancel leaves them.
        EXPECT_EQ(pushed[EntityType::StoreSubscriptionSlot_2].size() > pushes,
                  test.status != PurchaseStatus::FailUserCancelled);
        controller->Dispose();
    }
}

TEST_F(SubscriptionControllerTest, TheStoresReportSettlesTheHeldSubscriptions) {
    struct Case {
        const char* name;
        bool online;
        BillingSubscriptionStatus status;
        std::int64_t daysBack;
        bool purchased;
        // How far back LastUsedTime lies afterwards. Neither ending a subscription nor being
        // offline moves it: the "none" case starts three days back and stays there.
        std::int64_t lastUsedDaysBack;
        Calls calls;
    };
    // In the expected calls the perks follow their row, not the order in which Watch registers
    // them: StopAdvertising is registered last yet comes before DailyGift.
    const std::vector<Case> cases = {
        {"expired ends it",
         true,
         BillingSubscriptionStatus::Expired,
         0,
         false,
         0,
         {"FastRaids off", "StopAdvertising off", "DailyGift off"}},
        {"none ends it",
         true,
         BillingSubscriptionStatus::None,
         3,
         false,
         3,
         {"FastRaids off", "StopAdvertising off", "DailyGift off"}},
        {"subscribed today keeps it", true, BillingSubscriptionStatus::Subscribed, 0, true, 0, {}},
        {"a free trial is held too", true, BillingSubscriptionStatus::FreeTrial, 0, true, 0, {}},
        {"offline nothing changes", false, BillingSubscriptionStatus::Expired, 2, true, 2, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        saved().Clear();
        saved().Add({"Subscription_Prince", true, Today() - test.daysBack * Day});
        store().SetSubscription(Testing::PrinceProduct, {test.status, std::nullopt});
        iap->online = test.online;
        calls.clear();
        // Drops the callbacks of the previous case before Watch adds new ones; otherwise one event
        // would be noted several times.
        held.clear();
        Watch();
        Make();
        EXPECT_EQ(saved().SubscriptionModels[0].Purchased, test.purchased);
        EXPECT_EQ(saved().SubscriptionModels[0].LastUsedTime, Today() - test.lastUsedDaysBack * Day);
        EXPECT_EQ(calls, test.calls);
        controller->Dispose();
    }
}

TEST_F(SubscriptionControllerTest, TheDailyGiftIsQueuedBeforeTheChainsStepAndGivenAtOnceAfterIt) {
    struct Case {
        const char* name;
        const char* subscription;
        std::int64_t daysBack;
        bool chainPassed;
        Calls calls;
        bool queued;
    };
    const std::vector<Case> cases = {
        {"a day back, before the step: queued", "Subscription_Prince", 1, false, {}, true},
        // Each perk of the row has its daily turn; only the gift's row has a daily reaction in the game.
        {"a day back, after the chain: at once",
         "Subscription_Prince",
         1,
         true,
         {"FastRaids daily", "StopAdvertising daily", "DailyGift daily"},
         false},
        {"a week back counts once",
         "Subscription_Bogatyr",
         7,
         true,
         {"FastChests daily", "BigBag daily", "DailyGift daily"},
         false},
        {"already given today", "Subscription_Prince", 0, true, {}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Halvo::Testing::FakeStartStepsHost host;
        StartStepsController chain(&host);
        // An unstarted chain has not reached the gift's step, so the gift is expected in its
        // queue. A finished one has passed the step, so the daily reactions are expected to fire
        // without queuing.
        if (test.chainPassed) {
            chain.Start();
            Settle();
            ASSERT_TRUE(chain.IsGameLoadingStateFinish(StartStepState::TakeBuffDailyGift));
        }
        saved().Clear();
        saved().Add({test.subscription, true, Today() - test.daysBack * Day});
        store().SetSubscription(test.subscription == std::string("Subscription_Prince") ? Testing::PrinceProduct
                                                                                        : Testing::BogatyrProduct,
                                {BillingSubscriptionStatus::Subscribed, std::nullopt});
        calls.clear();
        held.clear();
        Watch();
        // Built by hand instead of through Make because the controller must get this case's chain.
        controller = std::make_unique<SubscriptionController>(SubscriptionController::Services{
            data->GetMetagameData(), &chain, ui, data->GetSubscriptionsModel(), data->GetGameProgress(), iap});
        Settle();
        EXPECT_EQ(calls, test.calls);
        const auto& queued = chain.processSteps();
        // Counting, rather than just finding, also catches a step queued twice.
        EXPECT_EQ(std::count(queued.begin(), queued.end(), StartStepState::TakeBuffDailyGift), test.queued ? 1 : 0);
        // The day is marked as used even when the gift is only queued, as in the first case with
        // its empty calls.
        EXPECT_EQ(saved().SubscriptionModels[0].LastUsedTime, Today());
        EXPECT_TRUE(data->HasGameBuff(GameBuffType::DailyGift));
        // The controller was given the address of chain, which ends with this pass, so it is
        // disposed first.
        controller->Dispose();
        chain.Dispose();
    }
}

TEST_F(SubscriptionControllerTest, PerksCountOnlyOnTheDayTheSubscriptionWasLastApplied) {
    // Make is not called in this test: HasGameBuff answers from the saved model and the clock.
    saved().Add({"Subscription_Bogatyr", true, Today()});
    // The sample scenario starts at noon: just before midnight the perks hold, just after they end.
    scenario.Advance(Runtime::TimeSpan::FromMinutes(11 * 60 + 59));
    EXPECT_TRUE(data->HasGameBuff(GameBuffType::FastChests));
    EXPECT_TRUE(data->HasGameBuff(GameBuffType::BigBag));
    EXPECT_FALSE(data->HasGameBuff(GameBuffType::FastRaids)) << "not a perk of this subscription";
    // Noon plus 11 h 59 min is 23:59, so two more minutes lead to 00:01 on the next day, when the
    // saved LastUsedTime is yesterday's.
    scenario.Advance(Runtime::TimeSpan::FromMinutes(2));
    EXPECT_FALSE(data->HasGameBuff(GameBuffType::FastChests));

    // The date is brought up to today first, so that Purchased alone can turn the perk off.
    saved().SubscriptionModels[0].LastUsedTime = Today();
    saved().SubscriptionModels[0].Purchased = false;
    EXPECT_FALSE(data->HasGameBuff(GameBuffType::FastChests)) << "an ended subscription";
}

TEST_F(SubscriptionControllerTest, AfterDisposeTheStoresAnswersAndTheSlotsButtonsReachNothing) {
    // Holds back the answers to the check that starts on creation, so that they arrive when the
    // controller is already gone.
    store().HoldAnswers(true);
    saved().Add({"Subscription_Bogatyr", false, 0});
    Watch();
    Make();
    // Keeps the record, and with it its two actions, beyond the controller's life. Pressing a
    // button on a slot that still shows this record must then do nothing.
    const auto slot = Last(EntityType::StoreSubscriptionSlot_1);
    controller->Dispose();
    controller.reset();
    store().HoldAnswers(false);
    store().ReleaseAnswers();
    Settle();
    // Taken after the released answers have settled, so it measures just the two actions below.
    const std::size_t pushes = pushed[EntityType::StoreSubscriptionSlot_1].size();
    slot->BuyAction();
    slot->RefreshAction();
    Settle();
    EXPECT_EQ(pushed[EntityType::StoreSubscriptionSlot_1].size(), pushes);
    EXPECT_EQ(calls, Calls{});
    EXPECT_FALSE(saved().SubscriptionModels[0].Purchased);
}

TEST(SubscriptionControllerEntityTest, EachSlotHasItsEntityType) {
    using MetagameTablesData::SubscriptionSlotType;
    EXPECT_EQ(SubscriptionController::GetEntityType(SubscriptionSlotType::Slot1), EntityType::StoreSubscriptionSlot_1);
    EXPECT_EQ(SubscriptionController::GetEntityType(SubscriptionSlotType::Slot2), EntityType::StoreSubscriptionSlot_2);
    // A value outside the enum maps to entity type 0 rather than failing.
    EXPECT_EQ(SubscriptionController::GetEntityType(static_cast<SubscriptionSlotType>(7)), static_cast<EntityType>(0));
}

} // namespace
} // namespace Metagame::Store
