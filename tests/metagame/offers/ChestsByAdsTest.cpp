/*
 * Runs the whole chests-by-adverts page through player taps: watching adverts, earning and opening
 * chests, and meeting a full storage, a cool-down or an odd configuration. A test configures the
 * page, then calls Watch or Press, and these run a frame so that a waiting flow can go on. Results
 * are read from three sides: the page's own views, the components that record calls, and the user
 * files loaded again from disk. With two adverts per chest, the chest at index n is earned after 2
 * * (n + 1) adverts.
 */
#include "tests/metagame/offers/ChestsByAdsTestSupport.h"

#include "data/models/ChangeAmountReason.h"
#include "platform/animation/Animator.h"
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using Metagame::Offers::ChestAdsUserStatus;
using Metagame::Offers::ChestsByAdsUserOffersConfig;
using Metagame::Offers::UserOffersConfig;
using Metagame::Offers::Testing::AdsOfferId;
using Metagame::Offers::Testing::ChestsByAdsFixture;
using Runtime::TimeSpan;

using ChestsByAdsTest = ChestsByAdsFixture;

TEST_F(ChestsByAdsTest, EachFinishedAdvertFillsASlotAndEveryCompletedShareOpensAChestAndRestsTheButton) {
    Configure();
    EXPECT_EQ(page->watchAdsPerChest(), 2);
    EXPECT_EQ(page->watchAdsTimeout(), TimeSpan::FromHours(1));
    ASSERT_EQ(page->cells().size(), 6u) << "two slots under each of the three chests";
    EXPECT_EQ(Statuses(), "Inactive Inactive Inactive");
    EXPECT_TRUE(watchButton->IsInteractable());
    EXPECT_FALSE(timer->sceneObject().activeSelf());

    // With two adverts per chest, watched / 2 chests are active, up to three, and the button rests
    // after each even count: 3 adverts give one chest and a usable button, 4 give two and a
    // resting one.
    struct Step {
        int watched;
        std::string statuses;
        bool rests;
    };
    const std::vector<Step> steps{
        {1, "Inactive Inactive Inactive", false},
        {2, "Active Inactive Inactive", true},
        {3, "Active Inactive Inactive", false},
        {4, "Active Active Inactive", true},
        {5, "Active Active Inactive", false},
        {6, "Active Active Active", true},
        // Watching goes on past the last chest; each further share rests the button again.
        {7, "Active Active Active", false},
        {8, "Active Active Active", true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE("after " + std::to_string(step.watched) + " adverts");
        // Taken just before the tap; no game time passes between it and the report, so the end can
        // be compared exactly.
        const Runtime::DateTime now = Halvo::Core::TimeUtils::GameDateTime::Now();
        ASSERT_TRUE(Watch());
        EXPECT_EQ(Statuses(), step.statuses);
        // Three chests with two slots have room for six, so the seventh and eighth adverts count
        // in the file but fill nothing.
        EXPECT_EQ(Filled(), std::min(step.watched, 6));
        EXPECT_EQ(Stored().userOffers.at(0).watchedAdsCount(), step.watched) << "saved at once";
        EXPECT_EQ(progress->GetAdTimerExpire(AdsOfferId), now + TimeSpan::FromHours(1)) << "every advert sets the end";
        EXPECT_EQ(timer->sceneObject().activeSelf(), step.rests);
        EXPECT_EQ(watchButton->IsInteractable(), !step.rests);
        if (!step.rests)
            continue;
        EXPECT_FALSE(Watch()) << "a resting button takes no tap";
        // 59 minutes and then 1 more bracket the end of the one-hour cool-down: blocked just
        // before it, usable at it.
        scenario.Advance(TimeSpan::FromMinutes(59));
        scenario.Tick();
        EXPECT_FALSE(watchButton->IsInteractable()) << "a minute of the cool-down is left";
        scenario.Advance(TimeSpan::FromMinutes(1));
        scenario.Tick();
        EXPECT_TRUE(watchButton->IsInteractable()) << "usable within a frame of the cool-down's end";
    }
    // Eight entries for eight accepted taps: the taps made during a cool-down started no advert.
    EXPECT_EQ(ads->shown, std::vector<Data::AdvertisingType>(8, Data::AdvertisingType::AdsOffer));
    for (const auto* chest : chests)
        EXPECT_EQ(chest->GetComponent<Engine::Animator>()->GetInteger("Status"), 2) << "the animator reads the status";
}

TEST_F(ChestsByAdsTest, AnAdvertThatDoesNotFinishChangesNothing) {
    Configure();
    for (const auto result : {Halvo::Ads::AdsShowResult::Skipped, Halvo::Ads::AdsShowResult::NoInternet,
                              Halvo::Ads::AdsShowResult::Failed, Halvo::Ads::AdsShowResult::NotReady}) {
        SCOPED_TRACE(Halvo::Ads::ToString(result));
        ads->SetResult(result);
        ASSERT_TRUE(Watch());
        EXPECT_EQ(progress->GetWatchedAds(AdsOfferId), 0);
        EXPECT_EQ(progress->GetAdTimerExpire(AdsOfferId), Runtime::DateTime());
        EXPECT_EQ(Filled(), 0);
        EXPECT_TRUE(watchButton->IsInteractable());
    }
}

TEST_F(ChestsByAdsTest, ChestsOpenInAnyOrderOnceEarnedAndTheLastOneBuysTheOffer) {
    Configure();
    WatchFinished(6);
    const std::map<std::string, std::int32_t> before{{"Currency_Gold", Count("Currency_Gold")}};
    // Dropped so that the offer_added count below starts at the first opened chest.
    events->clear();

    ASSERT_TRUE(Press(2));
    ASSERT_EQ(opening->opened.size(), 1u) << "the third chest's contents in the chest-opening window";
    // Gold may be spread over several lines of the contents, so the lines are summed before
    // comparing with the inventory.
    std::int32_t gold = 0;
    for (const auto& line : opening->opened[0]->inventoryItems)
        if (line.ItemID == "Currency_Gold")
            gold += line.AdditionalCount;
    EXPECT_GT(gold, 0) << "an epic chest holds gold";
    EXPECT_EQ(Count("Currency_Gold"), before.at("Currency_Gold") + gold) << "granted";
    EXPECT_EQ(Statuses(), "Active Active Complete");
    EXPECT_EQ(Stored().userOffers.at(0).chestsStatus(),
              (std::vector<ChestAdsUserStatus>{ChestAdsUserStatus::None, ChestAdsUserStatus::None,
                                               ChestAdsUserStatus::Opened}));
    const auto added = Named("offer_added");
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].Get<std::string>("OfferID"), AdsOfferId);
    EXPECT_EQ(added[0].Get<int>("ChestIndex"), 2);
    EXPECT_EQ(added[0].Get<std::string>("Version"), "0.0.8");

    // The tap itself is accepted, so Press returns true; what must not happen is a second opening
    // or a preview.
    ASSERT_TRUE(Press(2));
    EXPECT_EQ(opening->opened.size(), 1u) << "an opened chest does nothing";
    EXPECT_TRUE(preview->filled.empty());
    EXPECT_FALSE(offer->user->purchased());

    ASSERT_TRUE(Press(0));
    ASSERT_TRUE(Press(1));
    EXPECT_EQ(opening->opened.size(), 3u);
    EXPECT_EQ(Statuses(), "Complete Complete Complete");
    EXPECT_TRUE(offer->user->purchased()) << "every chest opened: the offer is bought";
    // Loaded into a new object, because the purchased flag in memory says nothing about the file.
    UserOffersConfig saved;
    ASSERT_TRUE(saved.Load());
    ASSERT_NE(saved[AdsOfferId], nullptr);
    EXPECT_TRUE(saved[AdsOfferId]->purchased()) << "and its record saved";
}

TEST_F(ChestsByAdsTest, AnUnearnedChestShowsItsPreviewAndOpensNothing) {
    Configure();
    // One advert of the two needed leaves the chest unearned, and the press then leads to the
    // preview instead of the opening.
    WatchFinished(1);
    ASSERT_TRUE(Press(0));
    EXPECT_EQ(preview->filled, std::vector<std::string>{"chest_full_common"});
    EXPECT_EQ(preview->fades, std::vector<float>{0.15f});
    EXPECT_TRUE(opening->opened.empty());
    EXPECT_EQ(Statuses(), "Inactive Inactive Inactive");
}

TEST_F(ChestsByAdsTest, AFullStorageKeepsTheChestActiveAndOkLeadsToTheStorageUpgrade) {
    Configure();
    WatchFinished(2);
    // A limit of zero leaves no room for the chest's contents, so the press leads to the storage
    // pop-up.
    sample.inventory.SetStorageLimits(0, 1000);
    const std::int32_t gold = Count("Currency_Gold");

    ASSERT_TRUE(Press(0));
    ASSERT_TRUE(storage->IsOpenedSelf()) << "the herbage storage is full";
    EXPECT_TRUE(page->flowRunning());
    EXPECT_FALSE(storageCancel->sceneObject().activeInHierarchy()) << "the awaited pop-up offers no cancel button";
    // Closed otherwise: the answer is Cancel.
    storage->Close();
    // The flow waits for the pop-up's answer and picks it up in a frame, so the checks come after
    // the tick.
    scenario.Tick();
    EXPECT_FALSE(page->flowRunning());
    EXPECT_TRUE(opening->opened.empty());
    EXPECT_EQ(Count("Currency_Gold"), gold) << "nothing granted";
    EXPECT_EQ(Statuses(), "Active Inactive Inactive");
    EXPECT_TRUE(Stored().userOffers.at(0).chestsStatus().empty());
    EXPECT_TRUE(upgrades.empty());
    EXPECT_EQ(windowRecorder->closeCount(), 0);

    // The cancelled flow left the chest earned, so the same press can start it again, this time
    // answered with OK.
    ASSERT_TRUE(Press(0));
    ASSERT_TRUE(storage->IsOpenedSelf());
    ASSERT_TRUE(storageOk->Click());
    scenario.Tick();
    EXPECT_EQ(upgrades, std::vector<Data::MapScreenState>{Data::MapScreenState::Production_Storage});
    EXPECT_EQ(windowRecorder->closeCount(), 1) << "the offers window closes";
    EXPECT_TRUE(opening->opened.empty());
    EXPECT_EQ(Statuses(), "Active Inactive Inactive");
}

TEST_F(ChestsByAdsTest, OneFlowAtATimeSoADoubleTapNeverCountsOrGrantsTwice) {
    Configure();
    WatchFinished(2);
    // Without a set result the runner leaves the advert unanswered until Answer is called, which
    // holds the flow open for the second taps.
    ads->SetResult(std::nullopt);
    ASSERT_TRUE(Watch());
    ASSERT_TRUE(page->flowRunning());
    EXPECT_TRUE(Watch()) << "the tap lands";
    EXPECT_TRUE(Press(0));
    EXPECT_EQ(ads->shown.size(), 3u) << "no second advert while one plays";
    EXPECT_TRUE(opening->opened.empty()) << "no chest while an advert plays";
    EXPECT_EQ(ads->Answer(Halvo::Ads::AdsShowResult::Finished), 1);
    scenario.Tick();
    EXPECT_FALSE(page->flowRunning());
    EXPECT_EQ(progress->GetWatchedAds(AdsOfferId), 3);

    sample.inventory.SetStorageLimits(0, 1000);
    ASSERT_TRUE(Press(0));
    ASSERT_TRUE(storage->IsOpenedSelf());
    EXPECT_TRUE(Press(0));
    // The room is back before the pop-up closes, so a press that had merely been queued would now
    // open the chest; the empty list shows that it was dropped.
    sample.inventory.SetStorageLimits(1000, 1000);
    storage->Close();
    scenario.Tick();
    EXPECT_TRUE(opening->opened.empty()) << "the second press during the storage question opened nothing";
}

TEST_F(ChestsByAdsTest, ConfiguringAgainBindsEachButtonOnceAndReadsTheFile) {
    Configure();
    WatchFinished(2);
    // Another page of the same offer, or the app's next run, moved the file on.
    ChestsByAdsUserOffersConfig other;
    ASSERT_TRUE(other.Load());
    other.ReportWatchedAds(AdsOfferId, TimeSpan::FromHours(1));
    other.ReportWatchedAds(AdsOfferId, TimeSpan::FromHours(1));
    // The object in progress last counted two adverts and the file now holds four, so two active
    // chests prove that Configure loads the file again. The repeated call would show up as a
    // second listener on a button.
    Configure();
    Configure();
    EXPECT_EQ(Statuses(), "Active Active Inactive");
    EXPECT_EQ(page->cells().size(), 6u);
    for (const auto* chest : chests)
        EXPECT_EQ(chest->chestButton()->click().listenerCount(), 1u);
    EXPECT_EQ(watch->click().listenerCount(), 1u);
    // Four adverts complete a share, so the button rests until the hour set by the other object is
    // over.
    scenario.Advance(TimeSpan::FromHours(2));
    scenario.Tick();
    ASSERT_TRUE(Watch());
    EXPECT_EQ(ads->shown.size(), 3u) << "one advert for one tap";
}

TEST_F(ChestsByAdsTest, TheDefaultsApplyWithoutKeysAndACountBelowOneCountsAsOneLoggedOnce) {
    Configure("", "");
    EXPECT_EQ(page->watchAdsPerChest(), 2);
    EXPECT_EQ(page->watchAdsTimeout(), TimeSpan::FromHours(1));

    Runtime::LogCapture log;
    // The same value is configured twice, and the log must mention it once; the count of 0 acts as
    // 1.
    Configure("0", "3");
    Configure("0", "3");
    EXPECT_EQ(page->watchAdsPerChest(), 1);
    EXPECT_EQ(page->watchAdsTimeout(), TimeSpan::FromHours(3));
    const std::vector<std::string> logged = log.Messages();
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [](const std::string& line) { return line.find("AdsCount") != std::string::npos; }),
              1);
    ASSERT_EQ(page->cells().size(), 3u) << "one slot a chest; the earlier second slots are hidden";
    WatchFinished(1);
    EXPECT_EQ(Statuses(), "Active Inactive Inactive");
}

TEST_F(ChestsByAdsTest, AChestTheTablesLackStaysClosedAndIsLogged) {
    row = OffersTesting::Row({.id = AdsOfferId});
    // Written out here because Configure has fixed chest names. One advert earns a chest, so chest
    // 0 is earned first and two more adverts earn the others.
    row.SetConfigString("AdsCount:1\nChest[0]:Chest_Missing\nChest[1]:Chest_Rare\nChest[2]:Chest_Epic");
    offer->model = &row;
    page->Configure(offer);
    WatchFinished(1);
    // The capture starts after the adverts, so what it holds comes from the press.
    Runtime::LogCapture log;
    ASSERT_TRUE(Press(0));
    EXPECT_TRUE(opening->opened.empty());
    EXPECT_EQ(Statuses(), "Active Inactive Inactive");
    EXPECT_FALSE(log.Messages().empty());
    WatchFinished(2);
    ASSERT_TRUE(Press(1)) << "the others open as usual";
    EXPECT_EQ(opening->opened.size(), 1u);
}

} // namespace
