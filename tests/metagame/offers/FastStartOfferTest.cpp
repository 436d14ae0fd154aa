/*
 * Drives the fast-start page, which gives an offer's items in return for a watched advert. The
 * fixture's constructor wires the page to a scripted advert runner, the reward window, a dialog,
 * the inventory and the player's records, then configures it with the offer. A tap starts a flow
 * that spans several frames and keeps the page busy until the advert has answered; only a finished
 * advert leads to the grant, the saved record, the analytics event and the reward window. The
 * later tests cover leaving the page, which goes through a question in the dialog.
 */
#include "tests/metagame/offers/PagesTestSupport.h"
#include "tests/metagame/offers/ScriptedAdsController.h"

#include "metagame/offers/FastStartOffer.h"

#include "data/analytics/TarvexAnalytics.h"
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Metagame::Offers::FastStartOffer;
using Metagame::Offers::OfferItem;
using Metagame::Offers::RewardController;
using Result = Halvo::Ads::AdsShowResult;
using namespace Metagame::Offers::Testing;

// A fast-start page over the offer's row of 40 emeralds, 300 gold and 2 fire bombs, with amount texts for the
// emeralds, the gold and the lottery tickets (which the row lacks), an advert runner answering Finished, the
// fixture's reward window and dialog, and the player's records.
class FastStartOfferTest : public PagesFixture {
protected:
    FastStartOfferTest() {
        // The row is written before Configure runs at the end of this constructor, because the
        // amounts are filled from it there.
        SetRow({{"Currency_Emerald", 40}, {"Currency_Gold", 300}, {"Bomb_Fire_1", 2}});
        ads = Engine::SceneObject::Create("Ads")->AddComponent<OffersTesting::ScriptedAdsController>();
        page = pageRoot->AddComponent<FastStartOffer>();
        std::vector<FastStartOffer::OfferItemView> views;
        for (const char* id : {"Currency_Emerald", "Currency_Gold", "Currency_LotteryTickets"}) {
            auto* text = Engine::SceneObject::Create(id, pageRoot)->AddComponent<Engine::UI::Text>();
            // The "?" marks a text the page hasn't written, so the tickets view must still show it
            // after Configure.
            text->SetText("?");
            amounts.push_back(text);
            // The count of 0 is never the one displayed: the emeralds view must show 40, the row's
            // amount.
            views.push_back({OfferItem(id, 0), text});
        }
        page->SetParts(&itemsConfig, &currencies, std::move(views), ads, &redirects);
        page->SetPopUp("Offers/LastChanceTitle", "Offers/LastChanceText");
        page->SetUserOffers(records.get());
        // Inject is overloaded by the type of its argument; the cast selects the version that
        // takes a reward controller.
        page->Inject(static_cast<RewardController*>(reward));
        page->Inject(dialog.dialog);
        page->Inject(&sample.inventory);
        // Configure comes last, once the parts, the records and the injected services are in
        // place.
        page->Configure(offer);
    }

    // A tap on the receive button, then frames until its flow has ended.
    void Receive() {
        page->OnButtonReceive();
        // Waits for the page to stop being busy, then runs one more frame. A failed ASSERT leaves
        // only this helper, and the calling test goes on.
        ASSERT_TRUE(scenario.DrainUntil([&] { return !page->busy(); }));
        scenario.Tick();
    }
    std::vector<std::string> Amounts() const {
        std::vector<std::string> shown;
        for (const Engine::UI::Text* text : amounts)
            shown.push_back(text->text());
        return shown;
    }
    // The order is emeralds, gold, bombs. Tests take these counts beforehand and compare
    // differences, so they don't depend on what the inventory starts with.
    std::vector<std::int32_t> Counts() const {
        return {Count("Currency_Emerald"), Count("Currency_Gold"), Count("Bomb_Fire_1")};
    }
    // An event counts only if its name, offer id and version all match, so a report for another
    // offer would leave the result at 0.
    std::size_t Reported(std::string_view name) const {
        std::size_t count = 0;
        for (const auto& event : *events)
            if (event.name == name && event.Get<std::string>("OfferID") == OfferId &&
                event.Get<std::string>("Version") == Data::TarvexAnalytics::AnalyticsVersion)
                ++count;
        return count;
    }
    static std::unique_ptr<Metagame::Offers::UserOffersConfig> Saved() {
        // Reads the records into a new object, so the checks see what was really saved rather than
        // the page's copy in memory.
        auto file = std::make_unique<Metagame::Offers::UserOffersConfig>();
        file->Load();
        return file;
    }

    OffersTesting::ScriptedAdsController* ads = nullptr;
    FastStartOffer* page = nullptr;
    std::vector<Engine::UI::Text*> amounts;
};

TEST_F(FastStartOfferTest, TheAmountsShowTheRowsCurrenciesAndLeaveOtherViewsAlone) {
    EXPECT_EQ(Amounts(), (std::vector<std::string>{"40", "300", "?"}));
}

TEST_F(FastStartOfferTest, AnAdvertWatchedToItsEndGrantsTheRowRecordsItAndShowsWhatWasGranted) {
    const std::vector<std::int32_t> before = Counts();

    Receive();
    EXPECT_EQ(ads->shown, std::vector<Data::AdvertisingType>{Data::AdvertisingType::AdsOffer})
        << "the advert is the gift's price";
    EXPECT_EQ(Counts(), (std::vector<std::int32_t>{before[0] + 40, before[1] + 300, before[2] + 2}));
    EXPECT_EQ(Reported(Data::TarvexAnalytics::OfferTakeRewardEvent), 1u);
    const auto saved = Saved();
    const auto record = (*saved)[OfferId];
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->purchased()) << "bought and saved";
    EXPECT_EQ(record->purchasedItems(), (std::vector<std::string>{"Currency_Emerald", "Currency_Gold", "Bomb_Fire_1"}));
    // One call means the reward window opened once; the checks below then read its arguments.
    ASSERT_EQ(reward->calls.size(), 1u);
    EXPECT_EQ(reward->calls[0].items, itemsConfig.data[0].items());
    ASSERT_TRUE(reward->calls[0].redirect.has_value());
    EXPECT_EQ(reward->calls[0].redirect->screenKey(), "Production_Quarry");
    EXPECT_TRUE(reward->calls[0].owned.empty());
}

TEST_F(FastStartOfferTest, AnAdvertNotWatchedToItsEndGrantsNothingAndTheButtonAnswersAgain) {
    const std::vector<std::int32_t> before = Counts();
    int shows = 0;
    // The five results run one after another on the same page without a new Configure, so each
    // failed attempt must leave the page ready for the next tap.
    for (const Result result :
         {Result::Skipped, Result::Failed, Result::NoInternet, Result::CloseOffer, Result::NotReady}) {
        ads->SetResult(result);
        Receive();
        // The list of shown adverts grows across the loop, so the third result expects three in
        // total.
        EXPECT_EQ(ads->shown.size(), static_cast<std::size_t>(++shows)) << static_cast<int>(result);
        EXPECT_EQ(Counts(), before) << static_cast<int>(result);
        EXPECT_TRUE(reward->calls.empty()) << static_cast<int>(result);
        EXPECT_FALSE(offer->user->purchased()) << static_cast<int>(result);
    }
    EXPECT_EQ(Reported(Data::TarvexAnalytics::OfferTakeRewardEvent), 0u);
}

TEST_F(FastStartOfferTest, TapsWhileTheAdvertRunsAreIgnoredSoTheGiftIsGrantedOnce) {
    const std::vector<std::int32_t> before = Counts();
    // With no result set, the advert stays open until Answer is called, which keeps the page busy
    // during the extra taps.
    ads->SetResult(std::nullopt);
    page->OnButtonReceive();
    scenario.Tick();
    // AdsWatch is a second way into the same flow, and it must be ignored too while the page is
    // busy.
    page->AdsWatch();
    page->OnButtonReceive();
    scenario.Tick();
    EXPECT_EQ(ads->shown.size(), 1u) << "one advert for three taps";
    EXPECT_TRUE(page->busy());
    EXPECT_EQ(ads->Answer(Result::Finished), 1);
    ASSERT_TRUE(scenario.DrainUntil([&] { return !page->busy(); }));
    EXPECT_EQ(Counts(), (std::vector<std::int32_t>{before[0] + 40, before[1] + 300, before[2] + 2}));
    EXPECT_EQ(reward->calls.size(), 1u);
}

TEST_F(FastStartOfferTest, LeavingWithoutTheGiftAsksAndOkGivesTheOfferUpThenLeaves) {
    int leaves = 0;
    const auto leave = [&] { ++leaves; };

    // CanClose answers false at once and opens the dialog; the callback passed in has to be kept
    // until the player presses OK.
    EXPECT_FALSE(page->CanClose(leave));
    ASSERT_TRUE(dialog.dialog->IsOpenedSelf()) << "the last-chance question";
    EXPECT_EQ(dialog.title->term(), "Offers/LastChanceTitle");
    EXPECT_EQ(dialog.text->term(), "Offers/LastChanceText");
    dialog.cancel->onClick().Invoke();
    EXPECT_FALSE(dialog.dialog->IsOpenedSelf());
    EXPECT_EQ(leaves, 0) << "cancelling stays on the page";
    EXPECT_FALSE(offer->user->purchased());

    EXPECT_FALSE(page->CanClose(leave)) << "asked again";
    ASSERT_TRUE(dialog.dialog->IsOpenedSelf());
    dialog.ok->onClick().Invoke();
    EXPECT_EQ(leaves, 1) << "the leave that was asked for runs";
    EXPECT_TRUE(page->canClose());
    const auto saved = Saved();
    ASSERT_NE((*saved)[OfferId], nullptr);
    EXPECT_TRUE((*saved)[OfferId]->purchased()) << "the offer is gone for good";
    EXPECT_TRUE(reward->calls.empty()) << "nothing is granted";

    EXPECT_TRUE(page->CanClose(leave)) << "leaving is allowed from now on";
    EXPECT_EQ(leaves, 1) << "the carousel runs an allowed leave itself";
    // Configure takes back the permission to leave, even though this offer is already recorded as
    // purchased.
    page->Configure(offer);
    EXPECT_FALSE(page->canClose()) << "a new showing asks again";
}

TEST_F(FastStartOfferTest, AfterTheGiftLeavingStillAsksAndWithoutADialogThePageLetsThePlayerGo) {
    Receive();
    ASSERT_EQ(reward->calls.size(), 1u);
    int leaves = 0;
    // Receiving the gift doesn't open the way out by itself; in this test only the missing dialog
    // does.
    EXPECT_FALSE(page->CanClose([&] { ++leaves; }));
    EXPECT_TRUE(dialog.dialog->IsOpenedSelf());
    dialog.dialog->Close();

    // The capture starts before the dialog is removed, so it holds the error that the page logs
    // for having none.
    Runtime::LogCapture log;
    // A bare nullptr wouldn't tell the Inject overloads apart, so the cast names the dialog type.
    page->Inject(static_cast<UI::Metagame::Windows::MainWindow::SimpleDialog*>(nullptr));
    EXPECT_TRUE(page->CanClose([&] { ++leaves; }));
    EXPECT_EQ(leaves, 0) << "an allowed leave is the carousel's to run";
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u);
}

} // namespace
