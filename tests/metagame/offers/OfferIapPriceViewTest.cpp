/*
 * Exercises a button that sells an offer through the store, from the tap to the grant, the
 * purchase marks, the analytics and the reward window. A typical test initialises the store, calls
 * Configure with the items and then Tap, which runs frames until the purchase has ended. The
 * outcome is read from inventory counts, recorded events, the `done` list and a fresh load of the
 * saved records. Other tests hold the store's answers, or configure the button before the store is
 * ready, to look at the states in between.
 */
#include "tests/metagame/offers/PurchaseTestSupport.h"

#include "data/analytics/TarvexAnalytics.h"
#include "data/models/PayingPlayerType.h"
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Engine::Sdk::Billing::PurchaseStatus;
using Metagame::Offers::DonePurchaseEventArs;
using Metagame::Offers::OfferItem;
using Metagame::Offers::UserOffersConfig;
using namespace Metagame::Offers::Testing;

class OfferIapPriceViewTest : public PurchaseFixture {
protected:
    OfferIapPriceViewTest() {
        // Collects the arguments of each finished purchase, so the size of `done` tells how often
        // the event was raised and its elements tell with what.
        view->donePurchase().AddListener([this](DonePurchaseEventArs args) { done.push_back(std::move(args)); });
    }

    // A tap, then frames until the purchase has ended, each message dismissed as it shows. The messages shown.
    std::vector<std::string> Tap() {
        std::vector<std::string> shown;
        EXPECT_TRUE(button->Click()) << "the button takes the tap";
        // The condition also does work: it notes the term of an open message and closes it, so a
        // flow that waits for the player to dismiss the message can go on to its end.
        EXPECT_TRUE(scenario.DrainUntil([&] {
            if (dialog.dialog->IsOpenedSelf()) {
                shown.push_back(dialog.text->term());
                dialog.dialog->Close();
            }
            return !view->purchasing();
        }));
        // One more frame, so that anything the end of the flow leaves for the next frame has
        // happened before the caller looks at the button.
        scenario.Tick();
        return shown;
    }
    // Gives the first buy event, or null when there is none. The pointer refers to an entry of
    // host->recorded.events, so use it before that list is cleared.
    const Metagame::IAP::Testing::RecordingAnalytics::Event* BuyReport() const {
        for (const auto& event : host->recorded.events)
            if (event->name == Data::TarvexAnalytics::BuyItemInOffersEvent)
                return event.get();
        return nullptr;
    }
    // Keeps the order in which the events were sent. The size of the result also serves as a count
    // of the events with that name.
    std::vector<std::string> Reasons(std::string_view eventName) const {
        std::vector<std::string> reasons;
        for (const auto& event : *events)
            if (event.name == eventName)
                reasons.push_back(event.Get<std::string>("Reason"));
        return reasons;
    }
    // The records the file holds, read afresh.
    static std::unique_ptr<UserOffersConfig> Saved() {
        // A new object is loaded instead of asking `records`, so a mark that was set in memory but
        // not written does not count as saved.
        auto file = std::make_unique<UserOffersConfig>();
        file->Load();
        return file;
    }

    std::vector<DonePurchaseEventArs> done;
};

TEST_F(OfferIapPriceViewTest, OnlySuccessGrantsMarksAndPaysAndEveryOtherAnswerShowsItsMessage) {
    InitStore();
    // The buy report is expected to name the last mission of this list, 01_002_Mission.
    sample.progress.StorylineFinishedMissions = {"01_001_Mission", "01_002_Mission"};
    Configure({{"Currency_Emerald", 50}});
    const std::int32_t before = Count("Currency_Emerald");
    const struct {
        const char* name;
        bool online;
        PurchaseStatus status;
        std::vector<std::string> messages;
        const char* result;
    } cases[] = {
        // Success last: the offer is bought then.
        {"offline", false, PurchaseStatus::Success, {"Popups/NoInternet"}, nullptr},
        {"cancelled", true, PurchaseStatus::FailUserCancelled, {"Offers/PurchaseError"}, "FailUserCancelled"},
        {"declined", true, PurchaseStatus::FailPaymentDeclined, {"Offers/PurchaseError"}, "FailPaymentDeclined"},
        {"success", true, PurchaseStatus::Success, {}, "Success"},
    };
    for (const auto& c : cases) {
        // Events are cleared for each case, but `done`, `reward->calls` and the purchase records
        // carry over. They stay at zero through the failing cases and reach one in the last, which
        // is why success has to come last.
        host->online = c.online;
        host->recorded.events.clear();
        events->clear();
        store().SetPurchaseStatus(ProductId, c.status);
        // Store calls add up over the cases, so the count is taken before the tap and compared as
        // a difference: 0 more when offline, where the store is not asked, and 1 more otherwise.
        const std::size_t purchases = store().CountCalls(std::string("Purchase:") + ProductId);
        EXPECT_EQ(Tap(), c.messages) << c.name;
        const bool success = c.online && c.status == PurchaseStatus::Success;
        EXPECT_EQ(store().CountCalls(std::string("Purchase:") + ProductId), purchases + (c.online ? 1 : 0)) << c.name;
        EXPECT_EQ(Count("Currency_Emerald"), before + (success ? 50 : 0)) << c.name;
        // The row name here is deliberately not the sold one: a mark on the whole offer answers
        // for whatever row is asked about.
        EXPECT_EQ(records->IsPurchased(OfferId, "any row"), success) << c.name;
        EXPECT_EQ(Saved()->IsPurchased(OfferId, "any row"), success) << c.name << ": the mark is saved at once";
        EXPECT_EQ(done.size(), success ? 1u : 0u) << c.name;
        EXPECT_EQ(reward->calls.size(), success ? 1u : 0u) << c.name;
        EXPECT_EQ(statistics.GetPayingPlayerType() == Metagame::PayingPlayerType::Paid, success) << c.name;
        EXPECT_FALSE(fader->isLocked()) << c.name << ": the fader scope is closed on every exit";
        EXPECT_EQ(button->interactable(), !success) << c.name;
        // The attempt is reported once per tap, even offline, whereas the buy report below needs
        // an answer from the store.
        EXPECT_EQ(Reasons(Data::TarvexAnalytics::OfferTryCompleteEvent).size(), 1u) << c.name;
        const auto* report = BuyReport();
        // Compares presence on both sides: the offline case expects no report, and the other three
        // must have one before its parameters are read.
        ASSERT_EQ(report != nullptr, c.result != nullptr) << c.name;
        if (!report)
            continue;
        std::vector<std::string> names;
        for (const auto& [param, value] : report->parameters)
            names.push_back(param);
        EXPECT_EQ(names,
                  (std::vector<std::string>{"Reason", "OfferID", "Result", "ResultReason", "MissionID", "Version"}))
            << c.name;
        // Reads a parameter by its position in the list of names above. The values are held as
        // strings, the success flag included, hence True and False as text.
        const auto text = [&](std::size_t i) { return std::get<std::string>(report->parameters[i].second); };
        EXPECT_EQ(text(0), "BuyIAPInStore") << c.name;
        EXPECT_EQ(text(1), OfferId) << c.name;
        EXPECT_EQ(text(2), success ? "True" : "False") << c.name;
        EXPECT_EQ(text(3), c.result) << c.name;
        EXPECT_EQ(text(4), "01_002_Mission") << c.name;
        EXPECT_EQ(text(5), Data::TarvexAnalytics::AnalyticsVersion) << c.name;
    }
    // The grant itself counts under the chest-purchase reason.
    EXPECT_EQ(Reasons(Data::TarvexAnalytics::EarnGemsEvent), std::vector<std::string>{"BuyChestInStore"});
    // This has to stop the test when it fails, since the lines after it index the first call.
    ASSERT_EQ(reward->calls.size(), 1u);
    EXPECT_EQ(reward->calls[0].items, (std::vector<OfferItem>{{"Currency_Emerald", 50}}));
    ASSERT_TRUE(reward->calls[0].redirect.has_value());
    EXPECT_EQ(reward->calls[0].redirect->screenKey(), "Production_Quarry");
    EXPECT_EQ(caption->term(), "Offers/Bought");
}

TEST_F(OfferIapPriceViewTest, TheMarkFlagsChooseTheOfferTheRowOrNothing) {
    InitStore();
    const struct {
        const char* name;
        bool markOffer;
        bool markItems;
        bool offerBought;
        bool rowBought;
    } cases[] = {
        {"both", true, true, true, true},
        {"row only", false, true, false, true},
        {"none", false, false, false, false},
    };
    for (const auto& c : cases) {
        // The first case leaves the offer bought and the later ones expect it not to be, so each
        // case starts from a new record.
        NewRecord();
        view->SetMarks(c.markOffer, c.markItems);
        Configure({{"Currency_Gold", 10}});
        Tap();
        // Asking about a different row shows a mark on the whole offer, while asking about RowId
        // also finds a mark on that row alone. With only markItems set the two answers are false
        // and true.
        EXPECT_EQ(Saved()->IsPurchased(OfferId, "another row"), c.offerBought) << c.name;
        EXPECT_EQ(Saved()->IsPurchased(OfferId, RowId), c.rowBought) << c.name;
        EXPECT_EQ(button->interactable(), !c.rowBought) << c.name << ": a button stays buyable while its row is not";
        EXPECT_EQ(caption->term(), c.rowBought ? "Offers/Bought" : "Offers/Buy") << c.name;
    }
}

TEST_F(OfferIapPriceViewTest, TheDiscountShowsThePriceItWasTakenFrom) {
    InitStore();
    const struct {
        int discount;
        const char* label;
        // No value means the discount block is hidden, an empty string means it is shown without a
        // previous price, and a text is what the previous price has to begin with.
        std::optional<std::string> previous;
    } cases[] = {
        {0, "-0%", std::nullopt},
        {20, "-20%", "100"},
        {100, "-100%", ""},
    };
    for (const auto& c : cases) {
        // A leftover text makes sure the view really writes the previous price, or clears it at
        // 100 percent. With no discount the block is hidden, so its text is not checked.
        previousPrice->SetText("stale");
        Configure({{"Currency_Gold", 10}}, c.discount);
        EXPECT_EQ(discountLabel->text(), c.label) << c.discount;
        EXPECT_EQ(actualPrice->text(), format.FormatPrice({"RUB", "80,00 ₽", *Runtime::Decimal::Parse("80.00")}))
            << c.discount;
        EXPECT_EQ(discountRoot->activeSelf(), c.previous.has_value()) << c.discount;
        if (!c.previous)
            continue;
        // A price of 80.00 after 20 percent off was taken from 80 / 0.8 = 100. Just the start is
        // compared, which leaves the currency sign and decimals open. At 100 percent the divisor
        // would be 0, so no previous price can be worked out.
        EXPECT_EQ(previousPrice->text().substr(0, c.previous->size()), *c.previous) << c.discount;
        // An empty expected text matches the start of every string, so the check above proves
        // nothing at 100 percent; this one does.
        EXPECT_EQ(previousPrice->text().empty(), c.previous->empty()) << c.discount;
        EXPECT_EQ(stroke->activeSelf(), !c.previous->empty()) << c.discount << ": no previous price, no stroke";
    }
}

TEST_F(OfferIapPriceViewTest, NonConsumablesRiseToTheirLevelAreNeverLoweredAndTheOwnedOnesArePassedOn) {
    InitStore();
    TablesTest::Hold(sample.inventory, "Alesha_Weapon_2", 0);
    TablesTest::Hold(sample.inventory, "Dobrynya_Weapon_2", 5);
    // Held at 5 and opened, unlike the other two, which are held at 0. This makes it the one item
    // expected in the owned list, where it carries the offer's count of 3 and not its level of 5.
    sample.inventory.GetItem("Dobrynya_Weapon_2")->SetOpened(true);
    TablesTest::Hold(sample.inventory, "Building_Quarry", 0);
    const std::vector<OfferItem> items{
        {"Alesha_Weapon_2", 3}, {"Dobrynya_Weapon_2", 3}, {"Building_Quarry", 2}, {"Currency_Gold", 100}};
    Configure(items);
    // Gold is added to what is already there, so it is compared with this earlier count, while the
    // cases below name absolute levels.
    const std::int32_t gold = Count("Currency_Gold");
    Tap();
    const struct {
        const char* id;
        std::int32_t level;
    } cases[] = {
        {"Alesha_Weapon_2", 2},   // count 3 names level 2
        {"Dobrynya_Weapon_2", 5}, // already above it and opened
        {"Building_Quarry", 1},   // the position of its level-2 row
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Count(c.id), c.level) << c.id;
        EXPECT_TRUE(sample.inventory.GetItem(c.id)->Opened()) << c.id;
    }
    EXPECT_EQ(Count("Currency_Gold"), gold + 100);
    const std::vector<OfferItem> owned{{"Dobrynya_Weapon_2", 3}};
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].sourceItems, items);
    EXPECT_EQ(done[0].ownedConsumableItems, owned) << "taken before the grant";
    ASSERT_EQ(reward->calls.size(), 1u);
    EXPECT_EQ(reward->calls[0].owned, owned);
}

TEST_F(OfferIapPriceViewTest, AStoreNotYetInitialisedPricesTheButtonWhenItIsAndOneSubscriptionIsKept) {
    // Configured twice before the store is initialised, so that a second subscription would show
    // up in the count below.
    Configure({{"Currency_Gold", 10}});
    Configure({{"Currency_Gold", 10}});
    EXPECT_EQ(store().initialized().Count(), 1u) << "the earlier subscription goes first";
    EXPECT_TRUE(actualPrice->text().empty());
    InitStore();
    EXPECT_FALSE(actualPrice->text().empty()) << "the notification refreshes the price";
    // Destroys the button within the call, so the subscription count can be read on the next line
    // without running a frame.
    Engine::Object::DestroyImmediate(root);
    EXPECT_EQ(store().initialized().Count(), 0u) << "removed with the button";
}

TEST_F(OfferIapPriceViewTest, ADoubleTapBuysOnceAndTheButtonWaitsForTheFlow) {
    InitStore();
    Configure({{"Currency_Emerald", 50}});
    const std::int32_t before = Count("Currency_Emerald");
    // With the answers held, the first purchase stays under way, so the second tap and the direct
    // call below both arrive in the middle of it.
    store().HoldAnswers(true);
    EXPECT_TRUE(button->Click());
    scenario.Tick();
    EXPECT_FALSE(button->interactable()) << "not interactable while the purchase runs";
    button->Click();
    // Goes past the button and its interactable state, which shows that the view itself refuses a
    // second purchase while one is running.
    view->Purchase();
    scenario.Tick();
    EXPECT_EQ(store().CountCalls(std::string("Purchase:") + ProductId), 1);
    store().HoldAnswers(false);
    store().ReleaseAnswers();
    ASSERT_TRUE(scenario.DrainUntil([&] { return !view->purchasing(); }));
    EXPECT_EQ(Count("Currency_Emerald"), before + 50);
    EXPECT_EQ(reward->calls.size(), 1u);
}

TEST_F(OfferIapPriceViewTest, AFailingRewardWindowAfterSuccessKeepsTheWholeGrant) {
    Runtime::LogCapture log;
    InitStore();
    view->SetMarks(false, true);
    Configure({{"Currency_Emerald", 50}});
    const std::int32_t before = Count("Currency_Emerald");
    // The window opens once the purchase has succeeded, so its failure may show in the log but
    // must not undo anything: the gems, the saved row mark, the event and the paying status stay,
    // and the fader and the button's flow are still released.
    reward->fails = true;
    Tap();
    EXPECT_EQ(reward->calls.size(), 1u);
    EXPECT_EQ(Count("Currency_Emerald"), before + 50);
    EXPECT_TRUE(Saved()->IsPurchased(OfferId, RowId));
    EXPECT_EQ(done.size(), 1u);
    EXPECT_EQ(statistics.GetPayingPlayerType(), Metagame::PayingPlayerType::Paid);
    EXPECT_FALSE(fader->isLocked());
    EXPECT_FALSE(view->purchasing());
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Exception, "the reward window failed"));
}

} // namespace
