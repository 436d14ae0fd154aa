/*
 * Tests the pieces of the chests-by-adverts page one at a time: the layout of the progress bar's
 * cells, the cool-down text, and the stored record of watched adverts and opened chests. The view
 * tests build a small template in JSON and find their component in it, while the record tests
 * write to the data folder and load a second object to see what was saved. Time comes from the
 * scenario: a test advances the clock, then ticks a frame so that the view can react.
 */
#include "tests/metagame/offers/ChestsByAdsTestSupport.h"

#include "metagame/offers/ChestsByAdsUserOffer.h"

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/TimeSpan.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Metagame::Offers::AdsWatchTimerView;
using Metagame::Offers::ChestAdsUserStatus;
using Metagame::Offers::ChestsByAdsProgress;
using Metagame::Offers::ChestsByAdsProgressCell;
using Metagame::Offers::ChestsByAdsUserOffer;
using Metagame::Offers::ChestsByAdsUserOffersConfig;
using Runtime::TimeSpan;

// Reads the game clock that the scenario advances, so expected ends are computed from the same
// source the cool-down uses.
Runtime::DateTime Now() {
    return Halvo::Core::TimeUtils::GameDateTime::Now();
}

// A bar 300 wide with its cell template, a padding of 20.
class ChestsByAdsProgressTest : public ::testing::Test {
protected:
    Halvo::Testing::Scenario scenario;
    FormatsTesting::ShippedContent content;
    FormatsTesting::PlacedTemplate placed{R"({"objects": [{"name": "Bar", "components": [
        {"type": "RectTransform", "id": 1, "fields": {"sizeDelta": [300, 20]}},
        {"type": "ChestsByAdsProgress", "id": 2, "fields": {"_prototype": {"ref": 3}, "_rect": {"ref": 1}}}],
      "children": [{"name": "Cell", "active": false, "components": [
        {"type": "RectTransform", "id": 4, "fields": {"sizeDelta": [10, 16]}},
        {"type": "ChestsByAdsProgressCell", "id": 3, "fields": {"_rect": {"ref": 4}, "_fill": {"ref": 5}}}],
        "children": [{"name": "Fill", "components": [{"type": "Image", "id": 5}]}]}]}]})"};
    // Members are initialised in declaration order, so placed must stay above the pointers found
    // in it.
    ChestsByAdsProgress* bar = placed.Find<ChestsByAdsProgress>("");

    static std::vector<std::pair<float, float>> Layout(const std::vector<ChestsByAdsProgressCell*>& cells) {
        std::vector<std::pair<float, float>> layout;
        for (const auto* cell : cells)
            layout.emplace_back(cell->rect()->anchoredPosition().x, cell->rect()->sizeDelta().x);
        return layout;
    }
};

TEST_F(ChestsByAdsProgressTest, CellsSpreadEvenlyAndCentredWithThePaddingBetweenThem) {
    ASSERT_NE(bar, nullptr);
    // The bar is split into equal shares and a cell is its share less the padding. For 3 cells:
    // 300 / 3 = 100 per share, 100 - 20 = 80 wide, at -100, 0 and 100 from the middle. For 2: 150
    // per share, 130 wide, at -75 and 75. These values are exact in float, so they are compared
    // without a tolerance.
    struct Case {
        int count;
        std::vector<std::pair<float, float>> layout;
    };
    // A smaller count after a larger one reuses the first cells and hides the rest.
    const std::vector<Case> cases{
        {1, {{0.0f, 280.0f}}},
        {3, {{-100.0f, 80.0f}, {0.0f, 80.0f}, {100.0f, 80.0f}}},
        {2, {{-75.0f, 130.0f}, {75.0f, 130.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        const auto cells = bar->Init(c.count);
        EXPECT_EQ(Layout(cells), c.layout);
        // Goes through the children and not the returned cells, since that also catches the
        // template and copies left from a larger count.
        int active = 0;
        for (int i = 0; i < bar->transform().childCount(); ++i)
            active += bar->transform().GetChild(i)->sceneObject().activeSelf() ? 1 : 0;
        EXPECT_EQ(active, c.count) << "the template stays hidden, as do spare cells";
        for (const auto* cell : cells)
            EXPECT_EQ(cell->rect()->sizeDelta().y, 16.0f) << "the height stays";
    }
    // The largest count was 3, and the last call with 2 destroyed nothing, so three copies and the
    // template remain.
    EXPECT_EQ(bar->transform().childCount(), 4) << "three copies at most, and the template";
}

// The cool-down text over the shipped time formats: "Next video in {0}", "A video is ready" once over.
class AdsWatchTimerViewTest : public ::testing::Test {
protected:
    AdsWatchTimerViewTest() { FormatsTesting::ShippedContent::LoadShippedTerms(); }

    std::vector<std::string> Arguments() const { return label->formatArguments(); }
    std::string Term() const { return label->term(); }

    Halvo::Testing::Scenario scenario;
    FormatsTesting::ShippedContent content;
    FormatsTesting::PlacedTemplate placed{R"({"objects": [{"name": "Cooldown", "components": [
        {"type": "Text", "id": 1}, {"type": "LocalizedText", "id": 2},
        {"type": "AdsWatchTimerView", "id": 3, "fields": {"_timerText": {"ref": 1}, "_timerLocText": {"ref": 2},
         "_timeFormat": {"asset": "Offers/FormatTimeSpanConfig"}, "_locTextFolmat": "Offers/AdsCooldown",
         "_emptyLocText": "Offers/AdsReady"}}]}]})"};
    AdsWatchTimerView* view = placed.Find<AdsWatchTimerView>("");
    Engine::UI::LocalizedText* label = placed.Find<Engine::UI::LocalizedText>("");
};

TEST_F(AdsWatchTimerViewTest, OverAnHourTheTextMovesOnceAMinuteThenEverySecondAndEndsOnTheReadyText) {
    ASSERT_NE(view, nullptr);
    // 61 minutes and 30 seconds read as 01:01:30; the steps below count down from there.
    view->Setup(Now() + TimeSpan::FromMinutes(61) + TimeSpan::FromSeconds(30), true);
    EXPECT_TRUE(view->sceneObject().activeSelf());
    EXPECT_EQ(Term(), "Offers/AdsCooldown");
    EXPECT_EQ(Arguments(), std::vector<std::string>{"01:01:30"});
    const std::string shown = placed.Find<Engine::UI::Text>("")->text();
    EXPECT_EQ(shown, "Next video in 01:01:30");

    // Above an hour the text is refreshed by the minute, so at 59 seconds it still shows the old
    // value although the time left has changed.
    scenario.Advance(TimeSpan::FromSeconds(59));
    scenario.Tick();
    EXPECT_EQ(Arguments(), std::vector<std::string>{"01:01:30"}) << "not yet a minute of real time";
    scenario.Advance(TimeSpan::FromSeconds(1));
    scenario.Tick();
    EXPECT_EQ(Arguments(), std::vector<std::string>{"01:00:30"});
    // The time left falls from 60:30 to 59:30, which crosses the hour and switches both the format
    // and the refresh interval.
    scenario.Advance(TimeSpan::FromSeconds(60));
    scenario.Tick();
    EXPECT_EQ(Arguments(), std::vector<std::string>{"59:30"}) << "under an hour: the minutes form";
    scenario.Advance(TimeSpan::FromSeconds(1));
    scenario.Tick();
    EXPECT_EQ(Arguments(), std::vector<std::string>{"59:29"}) << "then every second";

    // 59 * 60 + 29 = 3569 seconds is exactly the 59:29 still shown, so the end is reached and not
    // passed.
    scenario.Advance(TimeSpan::FromSeconds(59 * 60 + 29));
    scenario.Tick();
    EXPECT_EQ(Term(), "Offers/AdsReady");
    EXPECT_TRUE(Arguments().empty());
    scenario.Advance(TimeSpan::FromSeconds(120));
    scenario.Tick(Halvo::Testing::FrameTime, 3);
    EXPECT_EQ(Term(), "Offers/AdsReady") << "the refresh has stopped";
}

TEST_F(AdsWatchTimerViewTest, WithoutACoolDownTheViewIsHidden) {
    ASSERT_NE(view, nullptr);
    // The flag decides and not the date: an end an hour ahead still hides the view. Setup can be
    // called again to bring it back.
    view->Setup(Now() + TimeSpan::FromHours(1), false);
    EXPECT_FALSE(view->sceneObject().activeSelf());
    view->Setup(Now() + TimeSpan::FromMinutes(5), true);
    EXPECT_TRUE(view->sceneObject().activeSelf());
    EXPECT_EQ(Arguments(), std::vector<std::string>{"05:00"});
}

// The user file in the scenario's data folder.
class ChestsByAdsUserOffersTest : public ::testing::Test {
protected:
    // A second object filled from disk shows what was saved, and not what config holds in memory.
    static std::unique_ptr<ChestsByAdsUserOffersConfig> Reloaded() {
        auto file = std::make_unique<ChestsByAdsUserOffersConfig>();
        EXPECT_TRUE(file->Load());
        return file;
    }

    Halvo::Testing::Scenario scenario;
    FormatsTesting::ShippedContent content;
    ChestsByAdsUserOffersConfig config;
};

TEST_F(ChestsByAdsUserOffersTest, EntriesStartEmptyAndTheReportsSaveAtOnce) {
    EXPECT_EQ(config.fileName(), "ChestsByAdsUserOffers");
    EXPECT_TRUE(config.Load()) << "a missing file starts with no entries";
    // An unknown id reads as null, zero, not opened and the default date, so callers need not add
    // an entry first.
    EXPECT_EQ(config["Offer_A"], nullptr);
    EXPECT_EQ(config.GetWatchedAds("Offer_A"), 0);
    EXPECT_FALSE(config.IsChestOpened("Offer_A", 0));
    EXPECT_EQ(config.GetAdTimerExpire("Offer_A"), Runtime::DateTime());

    ChestsByAdsUserOffer& added = config.GetOrAdd("Offer_A");
    EXPECT_EQ(added.id(), "Offer_A");
    EXPECT_EQ(added.watchedAdsCount(), 0);
    EXPECT_TRUE(added.chestsStatus().empty());
    EXPECT_EQ(&config.GetOrAdd("Offer_A"), &config.GetOrAdd("Offer_A")) << "one entry per id";

    const Runtime::DateTime now = Now();
    // No GetOrAdd is needed first: the report creates the entry for Offer_B.
    config.ReportWatchedAds("Offer_B", TimeSpan::FromHours(2));
    config.ReportChestOpened("Offer_B", 2);
    const std::unique_ptr<ChestsByAdsUserOffersConfig> reloaded = Reloaded();
    const ChestsByAdsUserOffersConfig& stored = *reloaded;
    ASSERT_EQ(stored.data().userOffers.size(), 2u) << "in creation order";
    EXPECT_EQ(stored.data().userOffers[0].id(), "Offer_A");
    const ChestsByAdsUserOffer* b = stored["Offer_B"];
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->watchedAdsCount(), 1);
    EXPECT_EQ(b->GetAdTimerExpire(), now + TimeSpan::FromHours(2));
    // Opening index 2 in an empty list pads indexes 0 and 1 with None, so the list ends at the
    // opened chest.
    EXPECT_EQ(b->chestsStatus(), (std::vector<ChestAdsUserStatus>{ChestAdsUserStatus::None, ChestAdsUserStatus::None,
                                                                  ChestAdsUserStatus::Opened}));
    EXPECT_TRUE(stored.IsChestOpened("Offer_B", 2));
    EXPECT_FALSE(stored.IsChestOpened("Offer_B", 1)) << "padding is not opened";
    EXPECT_FALSE(stored.IsChestOpened("Offer_B", 3)) << "past the list";
}

TEST(ChestsByAdsUserOfferTest, TheCoolDownIsKeptInTheBinaryDateForm) {
    Halvo::Testing::Scenario scenario;
    ChestsByAdsUserOffer entry("Offer_A");
    EXPECT_EQ(entry.GetAdTimerExpire(), Runtime::DateTime()) << "zero until the first advert";
    entry.ReportWatchedAds(TimeSpan::FromMinutes(30));
    const Runtime::DateTime expire = entry.GetAdTimerExpire();
    EXPECT_EQ(expire, Now() + TimeSpan::FromMinutes(30));
    EXPECT_EQ(expire.Kind(), Runtime::DateTimeKind::Local);
    // The stored number is what ToBinary gives, which packs the ticks together with the kind; that
    // is how the date comes back as Local.
    const std::string text = Runtime::ToJson(entry);
    EXPECT_NE(text.find(std::to_string(expire.ToBinary())), std::string::npos) << text;
}

} // namespace
