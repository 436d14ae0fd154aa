/*
 * Opens the mission-fail window and checks what the player sees, gets back and has reported after
 * a lost battle. `FailWindowWorld` ties the pieces together: a scripted network answers the
 * adverts, a driver does the taps, and exits, advert requests and analytics land in plain lists. A
 * test fills a view info, calls `Open`, taps or ticks, then compares those lists and the visible
 * objects. Time scale and mediation are global, so a world sets them up when built and restores
 * them when destroyed.
 */
#include "game/presentation/MissionFailWindow.h"
#include "tests/game/presentation/FailWindowsScene.h"

#include "services/ads/AdsShowResult.h"
#include "ui/metagame/SimpleDialog.h"

#include "platform/engine/Time.h"
#include "platform/runtime/Log.h"
#include "platform/sdk/ads/MediationSdk.h"
#include "platform/ui/LocalizedText.h"
#include "tests/common/AnalyticsRecorder.h"
#include "tests/common/Scenario.h"
#include "tests/common/ScriptedAds.h"
#include "tests/common/windows/WindowDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Assets::Sources::Game::Utilites::MissionFailViewInfo;
using Game::NavigationMapType;
using Halvo::Ads::AdsShowResult;
using Halvo::Testing::AdsJournal;
using Halvo::Testing::ReportedEvent;
using Halvo::Testing::ScriptedAds;
using namespace Halvo::Testing::FailWindows;

// A fresh game with the fail window placed, adverts answered by the scripted network and analytics recorded.
struct FailWindowWorld {
    // `advert` is the outcome the scripted network gives by itself; `nullopt` leaves an advert
    // pending until the test calls `ads->Answer`. The mediation is reset first so that nothing
    // installed earlier answers in place of the script.
    explicit FailWindowWorld(std::optional<AdsShowResult> advert) {
        Engine::Sdk::Ads::Mediation::Reset();
        ads = &ScriptedAds::Install(journal, advert);
        events = Halvo::Testing::RecordingBackEnd::Install();
        Engine::Time::SetTimeScale(0.0); // the game stays paused behind the window
    }
    // This body runs before the members are destroyed, so the mediation is reset while `journal`,
    // which the scripted network writes to, still exists.
    ~FailWindowWorld() {
        Engine::Time::SetTimeScale(1.0);
        Engine::Sdk::Ads::Mediation::Reset();
    }

    // May be called again on the same world: counters and lists are not cleared, so they add up
    // over openings. The three short ticks let work started by the opening run before the test
    // looks.
    void Open(const MissionFailViewInfo& info) {
        scene.fail->Open(
            info, [this] { ++finishWindowOpened; }, [this](NavigationMapType type) { left.push_back(type); });
        scenario.Tick(0.02, 3);
    }
    [[nodiscard]] bool Tap(const char* path) { return driver.Click(*scene.Object(path)); }
    // The terms of the warning dialog, when it is open.
    std::string Warning() const {
        auto* dialog =
            Halvo::Testing::Hud::Find<UI::Metagame::Windows::MainWindow::SimpleDialog>(scene.root, "Canvas/Dialog");
        // A closed dialog yields an empty string before its labels are read, so an empty
        // expectation also proves that no dialog opened.
        if (!dialog->IsOpenedSelf())
            return "";
        const auto term = [this](const char* path) {
            return Halvo::Testing::Hud::Find<Engine::UI::LocalizedText>(scene.root, path)->term();
        };
        return term("Canvas/Dialog/Title") + ": " + term("Canvas/Dialog/Text");
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const ReportedEvent& event : *events)
            names.push_back(event.name);
        return names;
    }

    // Must stay above `driver`, whose initialiser takes it: members are built in the order of
    // declaration.
    Halvo::Testing::Scenario scenario;
    Halvo::Testing::WindowDriver driver{scenario};
    // Filled by the scripted network with one entry per advert request; it shows what was asked
    // for, not how it ended.
    AdsJournal journal;
    ScriptedAds* ads = nullptr;
    std::shared_ptr<std::vector<ReportedEvent>> events;
    Runtime::LogCapture log;
    Scene scene;
    // Supplies the view info and records in `given` what came back: one entry per item, 0 while
    // that item stays lost.
    SpentItems spent;
    int finishWindowOpened = 0;
    std::vector<NavigationMapType> left;
};

// Each row runs in its own world. A give-back needs a finished advert or the stop-advertising
// perk. A warning needs a rewarded advert, the kind started by a tap, that ends in `NoInternet` or
// `Failed`; an interstitial with the same result stays silent.
TEST(MissionFailWindowTest, TheAdvertsOutcomeDecidesTheGiveBackTheWarningAndTheReports) {
    enum class Offer { Rewarded, Interstitial, StopAdvertising };
    struct Case {
        const char* name;
        Offer offer;
        // What the network would answer; in the stop-advertising row it is `Failed`, so a
        // give-back there proves that the network was not needed.
        AdsShowResult result;
        bool given;
        std::string warning;
        AdsJournal adverts;
        std::string reportedResult; // of "end_advertising"; empty: no advert reported
    };
    // Ends in a colon and a space because `Warning()` joins title and text that way, giving for
    // example "Battle/Warning_Title: Battle/Warning_AdsFailed".
    const std::string title = "Battle/Warning_Title: ";
    const std::vector<Case> cases = {
        {"finished", Offer::Rewarded, AdsShowResult::Finished, true, "", {"advert RewardedVideo"}, "Finished"},
        {"closed", Offer::Rewarded, AdsShowResult::CloseOffer, false, "", {"advert RewardedVideo"}, "CloseOffer"},
        {"skipped", Offer::Rewarded, AdsShowResult::Skipped, false, "", {"advert RewardedVideo"}, "Skipped"},
        {"no internet",
         Offer::Rewarded,
         AdsShowResult::NoInternet,
         false,
         title + "Battle/Warning_NoInternet",
         {"advert RewardedVideo"},
         "NoInternet"},
        {"failed",
         Offer::Rewarded,
         AdsShowResult::Failed,
         false,
         title + "Battle/Warning_AdsFailed",
         {"advert RewardedVideo"},
         "Failed"},
        {"interstitial finished",
         Offer::Interstitial,
         AdsShowResult::Finished,
         true,
         "",
         {"advert Interstitial"},
         "Finished"},
        {"interstitial skipped",
         Offer::Interstitial,
         AdsShowResult::Skipped,
         false,
         "",
         {"advert Interstitial"},
         "Skipped"},
        {"interstitial no internet",
         Offer::Interstitial,
         AdsShowResult::NoInternet,
         false,
         "",
         {"advert Interstitial"},
         "NoInternet"},
        {"interstitial failed",
         Offer::Interstitial,
         AdsShowResult::Failed,
         false,
         "",
         {"advert Interstitial"},
         "Failed"},
        {"stop-advertising perk", Offer::StopAdvertising, AdsShowResult::Failed, true, "", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FailWindowWorld world(c.result);
        MissionFailViewInfo info = world.spent.Info({2, 3});
        info.NeedShowInterstitialAds = c.offer == Offer::Interstitial;
        info.AdvertisingSkip = c.offer == Offer::StopAdvertising;
        world.Open(info);
        if (c.offer == Offer::Rewarded) {
            EXPECT_TRUE(world.scene.Shown("Canvas/Fail/Reverting")) << "the offer is up before the advert";
            ASSERT_TRUE(world.Tap("Canvas/Fail/Reverting/Revert"));
            world.scenario.Tick(0.02, 3);
        }

        EXPECT_EQ(world.journal, c.adverts);
        EXPECT_EQ(world.spent.given, (c.given ? std::vector<std::int32_t>{2, 3} : std::vector<std::int32_t>{0, 0}));
        EXPECT_EQ(world.scene.Shown("Canvas/Fail/Reverted"), c.given);
        EXPECT_EQ(world.scene.Shown("Canvas/Fail/Reverting"), c.offer == Offer::Rewarded && !c.given)
            << "an interstitial never shows the offer";
        EXPECT_EQ(world.scene.Shown("Canvas/Fail/ChestEffects"), c.offer == Offer::Rewarded && !c.given);
        EXPECT_EQ(world.Warning(), c.warning);
        // The perk row ends here: it has no events, and `front()` and `back()` below would be
        // undefined on an empty list.
        if (c.reportedResult.empty()) {
            EXPECT_TRUE(world.events->empty());
            EXPECT_TRUE(world.scene.fader->changes.empty());
            continue;
        }
        // An assert, since the two references below need a non-empty list. It leaves the whole
        // test, so later rows do not run after a failure here.
        ASSERT_EQ(world.EventNames(), (std::vector<std::string>{"start_advertising", "end_advertising"}));
        const ReportedEvent& start = world.events->front();
        const ReportedEvent& end = world.events->back();
        EXPECT_EQ(start.Get<std::string>("ItemType"), "RevertSpenItemsOnDeath");
        EXPECT_EQ(start.Get<std::string>("Version"), "0.0.8");
        EXPECT_EQ(end.Get<std::string>("ItemType"), "RevertSpenItemsOnDeath");
        EXPECT_EQ(end.Get<std::string>("Result"), c.reportedResult);
        // Only the no-internet report leaves the time out; a `Failed` advert still carries it.
        EXPECT_EQ(end.parameters.contains("PlayTime"), c.reportedResult != "NoInternet");
        EXPECT_EQ(end.Get<std::string>("Version"), "0.0.8");
        EXPECT_EQ(world.scene.fader->changes, (std::vector<bool>{true, false})) << "the cover comes and goes";
    }
}

TEST(MissionFailWindowTest, TheItemsComeBackOnceAndLaterAdvertsChangeNothing) {
    FailWindowWorld world(std::nullopt); // the advert plays until the test ends it
    world.Open(world.spent.Info({2, 3}));
    ASSERT_TRUE(world.Tap("Canvas/Fail/Reverting/Revert"));
    // 5 x 0.5 s = 2.5 s of real time pass between tap and answer, although the time scale is 0;
    // the tolerance below leaves room for small extra steps.
    world.scenario.Tick(0.5, 5);
    world.ads->Answer(AdsShowResult::Finished);
    world.scenario.Tick();
    ASSERT_EQ(world.spent.given, (std::vector<std::int32_t>{2, 3}));
    ASSERT_FALSE(world.events->empty());
    EXPECT_NEAR(world.events->back().Get<float>("PlayTime"), 2.5f, 0.05f) << "real seconds since the tap";

    EXPECT_FALSE(world.Tap("Canvas/Fail/Reverting/Revert")) << "hidden with the offer";
    // Called directly, since the hidden button takes no tap. The journal below shows that this
    // click asks for no further advert, whereas the explicit interstitial is still requested.
    world.scene.fail->ButtonOnClick();
    world.scene.fail->ShowInterstitialAds();
    world.scene.fail->SetShowedState();
    world.scenario.Tick();
    EXPECT_EQ(world.journal, (AdsJournal{"advert RewardedVideo", "advert Interstitial"}));
    EXPECT_EQ(world.spent.given, (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(world.scene.Button("Canvas/Fail/Reverting/Revert")->onClick().listenerCount(), 0u);
}

TEST(MissionFailWindowTest, WithoutAdvertsOrSpentItemsThereIsNoOfferAndNothingToGiveBack) {
    struct Case {
        const char* name;
        bool advertisingEnable;
        std::vector<std::int32_t> spent;
    };
    for (const Case& c : {Case{"adverts off", false, {2, 3}}, Case{"nothing spent", true, {}}}) {
        SCOPED_TRACE(c.name);
        FailWindowWorld world(AdsShowResult::Finished);
        MissionFailViewInfo info = world.spent.Info(c.spent);
        info.AdvertisingEnable = c.advertisingEnable;
        world.Open(info);
        EXPECT_FALSE(world.scene.Shown("Canvas/Fail/Reverting"));
        EXPECT_FALSE(world.scene.Shown("Canvas/Fail/Reverted"));
        EXPECT_FALSE(world.scene.Shown("Canvas/Fail/ChestEffects"));
        EXPECT_EQ(world.scene.Button("Canvas/Fail/Reverting/Revert")->onClick().listenerCount(), 0u);

        // Even a finished interstitial has nothing to give back.
        world.scene.fail->ShowInterstitialAds();
        world.scenario.Tick();
        EXPECT_FALSE(world.scene.Shown("Canvas/Fail/Reverted"));
        // One zero per spent item: {0, 0} for the first case, an empty list for the second. The
        // parentheses matter, as braces would mean a list of two values.
        EXPECT_EQ(world.spent.given, std::vector<std::int32_t>(c.spent.size(), 0));
    }
}

TEST(MissionFailWindowTest, EachSlotShowsOneItemAndItemsBeyondTheSlotsStayLost) {
    FailWindowWorld world(AdsShowResult::Finished);
    MissionFailViewInfo info = world.spent.Info({1});
    info.AdvertisingSkip = true;
    world.Open(info);
    EXPECT_EQ(world.scene.Text("Canvas/Fail/Reverting/Slot0/Count"), "x1");
    EXPECT_EQ(world.scene.Text("Canvas/Fail/Reverted/Slot0/Count"), "x1");
    for (const char* icon : {"Canvas/Fail/Reverting/Slot0/Icon", "Canvas/Fail/Reverted/Slot0/Icon"})
        EXPECT_EQ(Halvo::Testing::Hud::Find<Engine::UI::Image>(world.scene.root, icon)->sprite(),
                  world.spent.icon->sprite);
    EXPECT_FALSE(world.scene.Shown("Canvas/Fail/Reverted/Slot1")) << "a slot without an item is hidden";

    // Opened again with more items than slots: the hidden slot comes back, the third item is not given.
    info = world.spent.Info({4, 5, 6});
    info.AdvertisingSkip = true;
    world.Open(info);
    EXPECT_TRUE(world.scene.Shown("Canvas/Fail/Reverted/Slot1"));
    EXPECT_EQ(world.scene.Text("Canvas/Fail/Reverted/Slot1/Count"), "x5");
    // Two slots take the first two items; the third has no slot, so its count stays 0 instead of
    // 6.
    EXPECT_EQ(world.spent.given, (std::vector<std::int32_t>{4, 5, 0}));
}

// Opening twice would double the click handlers if the window only added them; one listener per
// button means one scene change per tap.
TEST(MissionFailWindowTest, EveryWayOutChangesTheSceneOnceAlsoAfterASecondOpening) {
    const char* const buttons[] = {"ToMap", "ToLaboratory", "ToSmithy", "ToHelpers", "ToTournament", "Restart"};
    for (bool tournament : {false, true}) {
        SCOPED_TRACE(tournament ? "tournament" : "story");
        FailWindowWorld world(AdsShowResult::Finished);
        MissionFailViewInfo info;
        info.IsTournamentMode = tournament;
        info.ShowSubscriptionRecomendation = tournament;
        world.Open(info);
        world.Open(info);
        EXPECT_EQ(world.finishWindowOpened, 2);
        EXPECT_EQ(world.scene.Shown("Canvas/Fail/SubRecommend"), tournament);
        for (const char* button : buttons) {
            const std::string path = std::string("Canvas/Fail/Buttons/") + button;
            EXPECT_EQ(world.scene.Button(path.c_str())->onClick().listenerCount(), 1u) << button;
            if (world.scene.Shown(path.c_str())) {
                EXPECT_TRUE(world.Tap(path.c_str())) << button;
            }
        }
        using enum NavigationMapType;
        // The taps follow the order of `buttons`, so these lists do too: the tournament exit comes
        // after Helpers, not in the place of ToMap. Five of the six buttons are shown in either
        // mode.
        const std::vector<NavigationMapType> story = {ToMap, Laboratory, Smithy, Helpers, Restart};
        const std::vector<NavigationMapType> tournamentExits = {Laboratory, Smithy, Helpers, GameTournament, Restart};
        EXPECT_EQ(world.left, tournament ? tournamentExits : story) << "the tournament button replaces the map's";
    }
}

} // namespace
