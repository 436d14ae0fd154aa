/*
 * Checks how the mission-win window turns advert outcomes into a bonus, analytics and warnings. A
 * test sets flags on the scene's info, and often a scripted result, calls `Open`, then taps or
 * ticks; `bonusTaken`, the journal, the recorded events and the fader's history show what
 * happened. An interstitial runs before the window appears, while a rewarded advert starts from
 * the bonus button inside it. Flags must be in place before `Open`, because the opening already
 * acts on them.
 */
#include "tests/game/presentation/WinWindowScene.h"

#include "ui/utils/AdvertisingUtils.h"

#include "platform/engine/RealClock.h"
#include "services/ads/AdsShowResult.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace WinWindowTesting {
namespace {

using Halvo::Ads::AdsShowResult;
using Journal = std::vector<std::string>;

// Every advert outcome, before the window (interstitial) and for the bonus (rewarded): what the player gets,
// what the analytics hear and which warning shows.
TEST(MissionWinWindowAdvertsTest, EachAdvertOutcomeGivesTheBonusOnlyWhenFinishedAndReportsItsResult) {
    struct Case {
        bool interstitial;
        AdsShowResult result;
        int bonus;
        const char* reported; // "Result" of end_advertising
        const char* warning;  // the dialog's text term, "" for no dialog
    };
    // Only a finished advert pays. A warning needs a rewarded advert that could not be shown:
    // closing or skipping it stays silent, and `NotReady` shares the text of `Failed`.
    const std::vector<Case> cases = {
        {true, AdsShowResult::Finished, 1, "Finished", ""},
        {true, AdsShowResult::CloseOffer, 0, "CloseOffer", ""},
        {true, AdsShowResult::Skipped, 0, "Skipped", ""},
        {true, AdsShowResult::NoInternet, 0, "NoInternet", ""},
        {true, AdsShowResult::Failed, 0, "Failed", ""},
        {false, AdsShowResult::Finished, 1, "Finished", ""},
        {false, AdsShowResult::CloseOffer, 0, "CloseOffer", ""},
        {false, AdsShowResult::Skipped, 0, "Skipped", ""},
        {false, AdsShowResult::NoInternet, 0, "NoInternet", "Win/NoInternet"},
        {false, AdsShowResult::Failed, 0, "Failed", "Win/AdvertFailed"},
        {false, AdsShowResult::NotReady, 0, "NotReady", "Win/AdvertFailed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.interstitial ? "interstitial " : "rewarded ") + Halvo::Ads::ToString(c.result));
        auto fresh = std::make_unique<WinWindowScene>();
        fresh->info->AdvertisingEnable = true;
        fresh->info->NeedShowInterstitialAds = c.interstitial;
        fresh->ads->SetResult(c.result);
        fresh->Open();
        if (!c.interstitial)
            fresh->TapAdvertButton();
        // One second in total, enough for the half-second check that opens the window after an
        // interstitial.
        fresh->scenario.Tick(0.5, 2);

        EXPECT_TRUE(fresh->window->IsOpenedSelf());
        EXPECT_EQ(fresh->bonusTaken, c.bonus);
        EXPECT_EQ(fresh->window->adsShowed(), c.bonus == 1);
        EXPECT_EQ(fresh->Shown("Window/BonusPanel/Bonus"), c.bonus == 1);
        EXPECT_EQ(fresh->animator->GetBool("AdsShowed"), c.bonus == 1);
        EXPECT_EQ(fresh->journal, Journal{c.interstitial ? "advert Interstitial" : "advert RewardedVideo"});
        EXPECT_EQ(fresh->EventNames(), (Journal{"start_advertising", "end_advertising"}));
        const Halvo::Testing::ReportedEvent* end = fresh->Event("end_advertising");
        // Stops before the lookups below dereference a null event.
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(end->Get<std::string>("ItemType"), "GoldBonus");
        EXPECT_EQ(end->Get<std::string>("Result"), c.reported);
        EXPECT_EQ(end->Get<std::string>("Version"), "0.0.8");
        // The play time is missing only from the no-internet report; a failed or unready advert
        // still carries it.
        EXPECT_EQ(end->parameters.contains("PlayTime"), c.result != AdsShowResult::NoInternet);
        EXPECT_EQ(fresh->fader->shown, (std::vector<bool>{true, false}));
        auto* dialog = fresh->Get<UI::Metagame::Windows::MainWindow::SimpleDialog>("Dialog");
        EXPECT_EQ(dialog->IsOpenedSelf(), *c.warning != '\0');
        if (*c.warning != '\0') {
            EXPECT_EQ(fresh->Get<Engine::UI::LocalizedText>("Dialog/Title")->term(), "Win/WarningTitle");
            EXPECT_EQ(fresh->Get<Engine::UI::LocalizedText>("Dialog/Text")->term(), c.warning);
        }
    }
}

TEST(MissionWinWindowAdvertsTest, AFinishedSurveyStandsInForTheRewardedVideo) {
    WinWindowScene scene;
    // The survey brings its own answer, so the scripted network is given none; an unexpected video
    // would appear in the journal next to the survey.
    UI::Utils::AdvertisingUtils::SetSurveyService(
        std::make_shared<Halvo::Testing::ScriptedSurvey>(scene.journal, AdsShowResult::Finished));
    scene.info->AdvertisingEnable = true;
    scene.Open();
    scene.TapAdvertButton();
    scene.scenario.Tick();

    EXPECT_EQ(scene.journal, Journal{"survey"});
    EXPECT_EQ(scene.bonusTaken, 1);
    EXPECT_EQ(scene.Event("end_advertising")->Get<std::string>("Result"), "Finished");
}

// The stop-advertising perk: the bonus comes with the opening, without an advert, whether adverts are on or off.
TEST(MissionWinWindowAdvertsTest, TheStopAdvertisingPerkGivesTheBonusWithoutAnAdvert) {
    for (bool advertisingEnable : {false, true}) {
        SCOPED_TRACE(advertisingEnable ? "adverts on" : "adverts off");
        WinWindowScene scene;
        scene.info->AdvertisingSkiped = true;
        scene.info->AdvertisingEnable = advertisingEnable;
        scene.info->bonusCount = 30;
        scene.Open();

        // Read straight after `Open`, with no tap and no tick in between, so the bonus has to be
        // given by the time it returns.
        EXPECT_EQ(scene.bonusTaken, 1);
        EXPECT_TRUE(scene.Shown("Window/BonusPanel/Bonus"));
        EXPECT_EQ(scene.TextOf("Window/BonusPanel/Bonus/Count"), "30");
        EXPECT_TRUE(scene.journal.empty());
        EXPECT_TRUE(scene.EventNames().empty());
        EXPECT_TRUE(scene.fader->shown.empty());
    }
}

// The bonus is given once per opening: adverts that finish after it, or taps after it, add nothing.
TEST(MissionWinWindowAdvertsTest, TheBonusIsGivenOnceHoweverManyAdvertsFinish) {
    {
        SCOPED_TRACE("two rewarded adverts finishing together");
        WinWindowScene scene;
        scene.info->AdvertisingEnable = true;
        scene.Open();
        // Both taps come before any answer, so two adverts are pending at once and the single
        // `Answer` reports 2. Both finish, but only one may give the bonus.
        scene.TapAdvertButton();
        scene.TapAdvertButton();
        // 4 x 0.25 s = 1 s between the taps and the answer, which is the play time expected below.
        scene.scenario.Tick(0.25, 4);
        EXPECT_EQ(scene.ads->Answer(AdsShowResult::Finished), 2);
        scene.scenario.Tick();
        EXPECT_EQ(scene.bonusTaken, 1);
        const Halvo::Testing::ReportedEvent* end = scene.Event("end_advertising");
        ASSERT_NE(end, nullptr);
        EXPECT_NEAR(end->Get<float>("PlayTime"), 1.0f, 0.1f) << "real seconds since the tap";

        scene.TapAdvertButton();
        scene.scenario.Tick();
        EXPECT_EQ(scene.journal, (Journal{"advert RewardedVideo", "advert RewardedVideo"}))
            << "once given, the button asks for no advert";
        EXPECT_EQ(scene.bonusTaken, 1);
    }
    {
        SCOPED_TRACE("the emerald offer after a finished interstitial");
        WinWindowScene scene;
        scene.info->AdvertisingEnable = true;
        scene.info->ShowEmeraldOffer = true;
        scene.info->NeedShowInterstitialAds = true;
        scene.ads->SetResult(AdsShowResult::Finished);
        scene.Open();
        ASSERT_TRUE(scene.window->IsOpenedSelf());
        EXPECT_EQ(scene.bonusTaken, 1);
        EXPECT_TRUE(scene.Shown("Window/EmeraldOffer/Bonus"));

        // Calls the handler directly after the interstitial has already paid: no rewarded advert
        // may join the journal and the count stays at 1.
        scene.window->ButtonOnClick();
        scene.scenario.Tick();
        EXPECT_EQ(scene.journal, Journal{"advert Interstitial"});
        EXPECT_EQ(scene.bonusTaken, 1);
    }
}

// The interstitial is polled every half second of real time: the window opens at the first check after the answer.
TEST(MissionWinWindowAdvertsTest, TheWindowWaitsForTheInterstitialAndOpensAtTheNextHalfSecondCheck) {
    WinWindowScene scene;
    scene.info->NeedShowInterstitialAds = true;
    scene.Open();
    EXPECT_FALSE(scene.window->IsOpenedSelf());
    // The cover is up and not yet taken down while the advert is pending.
    EXPECT_EQ(scene.fader->shown, std::vector<bool>{true});

    // 20 x 0.1 s = 2 s, about four half-second checks, none of which may open the window while no
    // answer has come.
    scene.scenario.Tick(0.1, 20); // two seconds without an answer
    EXPECT_FALSE(scene.window->IsOpenedSelf());

    // An advert that could not be shown still has to let the window through, only without the
    // bonus; otherwise the player would be stuck behind the cover.
    scene.ads->Answer(AdsShowResult::NoInternet);
    scene.scenario.Tick(0.1, 1);
    EXPECT_TRUE(scene.window->adsFinished());
    const double answered = Engine::RealClock::Now();
    ASSERT_TRUE(scene.scenario.DrainUntil([&] { return scene.window->IsOpenedSelf(); }));
    // At most one polling interval, counted from the tick after the answer; the 1e-9 allows for
    // rounding of the clock values.
    EXPECT_LE(Engine::RealClock::Now() - answered, 0.5 + 1e-9);
    EXPECT_EQ(scene.bonusTaken, 0);
    EXPECT_FALSE(scene.Shown("Window/BonusPanel/Bonus"));
}

// No tick separates `Open` from the checks: with no interstitial to wait for, nothing is put off
// to a later frame. The background is a raycast target only while the window is open, so a closed
// window does not catch taps.
TEST(MissionWinWindowAdvertsTest, WithoutAnInterstitialTheWindowFillsAndShowsInTheCallToOpen) {
    WinWindowScene scene;
    scene.info->Gold = 75;
    scene.Open();
    EXPECT_TRUE(scene.window->IsOpenedSelf());
    EXPECT_EQ(scene.TextOf("Window/Rewards/Money/Gold"), "75");
    EXPECT_TRUE(scene.Get<Engine::UI::Image>("Window/Background")->raycastTarget());
    EXPECT_TRUE(scene.journal.empty());

    scene.window->Close();
    EXPECT_FALSE(scene.window->IsOpenedSelf());
    EXPECT_FALSE(scene.Get<Engine::UI::Image>("Window/Background")->raycastTarget());
}

TEST(MissionWinWindowAdvertsTest, AnAdvertAnsweredAfterTheWindowIsDestroyedCallsNothing) {
    WinWindowScene scene;
    scene.info->AdvertisingEnable = true;
    scene.Open();
    scene.TapAdvertButton();
    // Destroys the window at once, with its advert still pending. The late answer must not reach
    // it: no bonus, and the report stays at its start event without an end.
    Engine::Object::DestroyImmediate(scene.root);
    scene.ads->Answer(AdsShowResult::Finished);
    scene.scenario.Tick();
    EXPECT_EQ(scene.bonusTaken, 0);
    EXPECT_EQ(scene.EventNames(), Journal{"start_advertising"});
}

} // namespace
} // namespace WinWindowTesting
