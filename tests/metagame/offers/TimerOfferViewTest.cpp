/*
 * Drives the offer countdown with scripted clocks and reads the label it writes. An offer is made
 * with a given time left, passed to Setup, and then time is moved in steps with a frame after
 * each, since the view refreshes in frames. The cases cover the refresh rate, the ended text,
 * replacing or removing the offer, and hiding the view for a while.
 */
#include "metagame/offers/TimerOfferView.h"
#include "metagame/offers/UserOffer.h"

#include "tests/metagame/offers/FormatsTestSupport.h"

#include "core/time/GameDateTime.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/ui/Text.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Metagame::Offers::TimerOfferView;
using Metagame::Offers::UserOffer;
using Runtime::TimeSpan;

// The countdown over the shipped time formats, in a label "[{0}]" whose ended text is "ended".
constexpr const char* TimerTemplate = R"({"objects": [{"name": "Timer", "components": [
    {"type": "TimerOfferView", "fields": {"_root": {"ref": 2}, "_timerLocText": {"ref": 3},
        "_format": {"asset": "Offers/FormatTimeSpanConfig"}, "_emptyLocText": "Test/Ended"}}],
    "children": [{"name": "Root", "id": 2, "children": [{"name": "Label", "components": [
        {"type": "Text", "id": 4}, {"type": "LocalizedText", "id": 3, "fields": {"term": "Test/Timer"}}]}]}]}]})";

class TimerOfferViewTest : public ::testing::Test {
protected:
    // Loaded before the label is made.
    static bool LoadTerms() {
        // The shipped terms go in first, then the two test terms that the template names.
        FormatsTesting::ShippedContent::LoadShippedTerms();
        return Engine::Localization::LocalizationManager::LoadTermsFromJson(
                   R"({"languages": ["English"], "terms": {"Test/Timer": ["[{0}]"], "Test/Ended": ["ended"]}})") ==
               Engine::Localization::LoadStatus::Ok;
    }

    // The expiry is counted from the game clock, the one Advance moves, so the time left is exact
    // at the moment of Setup.
    UserOffer Offer(TimeSpan left) const {
        return UserOffer("Offer", Halvo::Core::TimeUtils::GameDateTime::Now() + left);
    }
    std::string Shown() const { return timer.Find<Engine::UI::Text>("Root/Label")->text(); }
    bool RootShown() const { return timer.root()->transform().Find("Root")->sceneObject().activeSelf(); }
    // Both clocks move on by the seconds, then a frame runs.
    std::string After(double seconds) {
        scenario.Advance(TimeSpan::FromSeconds(seconds));
        scenario.Tick();
        return Shown();
    }

    // The order of these members matters: the clocks come first, then the formats and terms, and
    // the template that uses them last. With `terms` below `timer` the label would be made before
    // its terms exist.
    Halvo::Testing::Scenario scenario;
    FormatsTesting::ShippedContent content;
    bool terms = LoadTerms();
    FormatsTesting::PlacedTemplate timer{TimerTemplate};
    TimerOfferView* view = timer.Find<TimerOfferView>("");
};

TEST_F(TimerOfferViewTest, RefreshesEveryMinuteOfRealTimeWhileOverAnHourIsLeftThenEverySecond) {
    // The game is paused: the countdown counts real time.
    Engine::Time::SetTimeScale(0.0);
    const UserOffer offer = Offer(TimeSpan::FromMinutes(62));
    view->Setup(&offer);
    EXPECT_TRUE(RootShown());
    EXPECT_EQ(view->expire(), offer.expire());
    const struct {
        double seconds;
        const char* shown;
    } steps[] = {
        {0, "[01:02:00]"},
        {59, "[01:02:00]"},
        {1, "[01:01:00]"},
        {30, "[01:01:00]"},
        {30, "[01:00:00]"},
        // Exactly an hour left is not more than an hour.
        {1, "[59:59]"},
        {1, "[59:58]"},
        {1, "[59:57]"},
    };
    // The steps add up. After 59 s there are 61:01 left but the label still reads 01:02:00, as the
    // next refresh is due at 60 s; the two steps of 30 s then show the same wait split in halves.
    for (const auto& step : steps)
        EXPECT_EQ(After(step.seconds), step.shown) << "after " << step.seconds << " s more";
    Engine::Time::SetTimeScale(1.0);
}

TEST_F(TimerOfferViewTest, TheEndedTextShowsOnceTheExpiryIsReached) {
    const UserOffer offer = Offer(TimeSpan::FromSeconds(2));
    view->Setup(&offer);
    EXPECT_EQ(Shown(), "[00:02]");
    EXPECT_EQ(After(1), "[00:01]");
    // The ended text takes the place of the time inside the same "[{0}]" label, and it stays there
    // instead of a negative time.
    EXPECT_EQ(After(1), "[ended]");
    EXPECT_EQ(After(5), "[ended]");

    // With nothing left, Setup itself must write the ended text, as no frame runs before the
    // check.
    const UserOffer expiresNow = Offer(TimeSpan::Zero());
    view->Setup(&expiresNow);
    EXPECT_EQ(Shown(), "[ended]");
}

TEST_F(TimerOfferViewTest, ANewSetUpReplacesTheRunningCountdown) {
    const UserOffer soon = Offer(TimeSpan::FromMinutes(30));
    const UserOffer later = Offer(TimeSpan::FromHours(3));
    view->Setup(&soon);
    view->Setup(&later);
    EXPECT_EQ(Shown(), "[03:00:00]");
    // The first offer's routine, counting every second, would have written 02:59:59 here.
    EXPECT_EQ(After(1), "[03:00:00]");
    // 1 s and 59 s make the full minute after which an offer with over an hour left is refreshed.
    EXPECT_EQ(After(59), "[02:59:00]");
}

TEST_F(TimerOfferViewTest, WithoutARecordTheViewHidesAndStopsCounting) {
    const UserOffer offer = Offer(TimeSpan::FromMinutes(10));
    view->Setup(&offer);
    auto* label = timer.Find<Engine::UI::LocalizedText>("Root/Label");
    // The view sits on the Timer object, above Root, so hiding Root does not deactivate it; the
    // countdown has to be stopped separately.
    view->Setup(nullptr);
    EXPECT_FALSE(RootShown());
    // The label's arguments are compared because a routine still running would have a new time to
    // write after 5 s, 09:55 instead of 10:00.
    const std::vector<std::string> shown = label->formatArguments();
    After(5);
    EXPECT_EQ(label->formatArguments(), shown);
}

TEST_F(TimerOfferViewTest, ACountdownPicksUpAgainWhenItsObjectIsShownAgain) {
    const UserOffer offer = Offer(TimeSpan::FromMinutes(10));
    view->Setup(&offer);
    timer.root()->SetActive(false);
    After(120);
    timer.root()->SetActive(true);
    // 120 s passed while hidden, so 10:00 becomes 08:00. It is right before a frame runs, which
    // shows that the time left comes from the expiry and not from a count of refreshes.
    EXPECT_EQ(Shown(), "[08:00]");
    EXPECT_EQ(After(1), "[07:59]");
}

} // namespace
