/*
 * Drives the offers carousel through a small window built from JSON, and checks which page is
 * shown, where pages are parked, and how the dots, buttons and indicators follow. The fixture
 * builds the window; a test fills the offer set and initialises the switcher, then opens, switches
 * or removes pages and lets frames pass so that slides can end. Pages record the calls made on
 * them in a trace, which shows whether a page was configured, shown or left alone. Pages wait
 * under Pages and sit under Current when shown, so the children of those roots tell where a page
 * is.
 */
#include "tests/metagame/offers/WindowTestSupport.h"

#include "metagame/offers/NewOfferIndicator.h"
#include "metagame/offers/OffersSwitcher.h"
#include "metagame/offers/OffersSwitcherPage.h"
#include "metagame/offers/OffersTransitionAnimator.h"
#include "metagame/offers/OffersTransitionItem.h"

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "tests/common/AnalyticsRecorder.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Metagame::Offers::OffersSwitcher;
using Metagame::Offers::OffersSwitcherPage;
using Metagame::Offers::RuntimeOffer;
using Metagame::Offers::Testing::OfferSet;
using Metagame::Offers::Testing::PageIds;
using Metagame::Offers::Testing::TracePage;

// The carousel as the window holds it: the test page's template parked inactive, the pages root, the slide's
// roots, animator (the sample's controller) and triggers, the dots, both buttons and both indicators.
class OffersSwitcherTest : public testing::Test {
protected:
    OffersSwitcherTest() {
        events = Halvo::Testing::RecordingBackEnd::Install();
        // The template names OffersTest types, so they are registered before it is read.
        Metagame::Offers::Testing::RegisterTestPages();
        // A ref in the JSON points at the id of another entry: the slide's _nextRoot 22 is the
        // object Next. Ids must stay unique, and a part added here has to be wired by hand. The
        // page and dot prototypes sit under an inactive parent, so they are not part of the
        // visible window.
        auto read = Engine::Template::Read(R"({"objects": [{"name": "Window", "children": [
            {"name": "Templates", "active": false, "children": [
                {"name": "TestOfferPage", "components": [
                    {"type": "OffersTest.TracePage", "id": 11, "fields": {"_eventBus": {"ref": 12}}},
                    {"type": "EventBusComponent", "id": 12}]},
                {"name": "Dot", "components": [{"type": "Toggle", "id": 13}]}]},
            {"name": "Pages", "id": 20},
            {"name": "Current", "id": 21},
            {"name": "Next", "id": 22},
            {"name": "Dots", "id": 23, "components": [{"type": "ToggleGroup", "id": 24,
                                                       "fields": {"allowSwitchOff": true}}]},
            {"name": "NextButton", "components": [{"type": "Button", "id": 30}]},
            {"name": "PrevButton", "components": [{"type": "Button", "id": 31}]},
            {"name": "NextIndicator", "components": [{"type": "Toggle", "id": 32},
                {"type": "NewOfferIndicator", "id": 33, "fields": {"_indicator": {"ref": 32}}}]},
            {"name": "PrevIndicator", "components": [{"type": "Toggle", "id": 34},
                {"type": "NewOfferIndicator", "id": 35, "fields": {"_indicator": {"ref": 34}}}]},
            {"name": "Slide", "components": [{"type": "Animator", "id": 39},
                {"type": "OffersTransitionAnimator", "id": 40, "fields": {"_animator": {"ref": 39},
                 "_currentRoot": {"ref": 21}, "_nextRoot": {"ref": 22}, "_pagesRoot": {"ref": 20},
                 "_finishTrigger": {"ref": 41}, "_next2Current": {"ref": 42}}}],
             "children": [
                {"name": "Finish", "active": false, "components": [{"type": "TriggerEnabledEvent", "id": 41}]},
                {"name": "Next2Current", "active": false, "components": [{"type": "TriggerEnabledEvent", "id": 42}]}]},
            {"name": "Spawner", "components": [
                {"type": "OffersTest.TracePageFactory", "id": 50, "fields": {"_proto": {"ref": 11}}},
                {"type": "OffersSpawner", "id": 51, "fields": {"_offerPageFactories": [{"ref": 50}]}},
                {"type": "OffersDotsFactory", "id": 52,
                 "fields": {"_prototype": {"ref": 13}, "_toggleGroup": {"ref": 24}, "_parent": {"ref": 23}}}]},
            {"name": "Carousel", "components": [{"type": "OffersSwitcher", "id": 60, "fields": {
                "_pagesRoot": {"ref": 20}, "_transitionAnimator": {"ref": 40}, "_offersSpawner": {"ref": 51},
                "_dotsFactory": {"ref": 52}, "_next": {"ref": 30}, "_prev": {"ref": 31},
                "_nextIndicator": {"ref": 33}, "_prevIndicator": {"ref": 35}}}]}
        ]}]})",
                                           "Window.prefab.json");
        // A fatal assertion cannot be used in a constructor, so this only records the failure and
        // the code goes on.
        EXPECT_TRUE(read.Ok()) << read.message();
        held = std::move(read).value();
        root = Engine::Object::Instantiate(held.get());
        switcher = Find("Carousel")->GetComponent<OffersSwitcher>();
        slide = Find("Slide")->GetComponent<Engine::Animator>();
        animator = Find("Slide")->GetComponent<Metagame::Offers::OffersTransitionAnimator>();
        // The JSON gives the animator no controller; the sample's one supplies the states that
        // SlideState is asked about: Idle, L2R and R2L.
        Metagame::Offers::Testing::UseSampleController(*slide, "UI/Offers/OffersSlideAnimator.json");
        scenario.Tick();
    }

    Engine::Transform* Find(const char* path) const { return root->transform().Find(path); }
    void Init(int count) {
        // On an empty set the offer ids carry their position, so Offer2 is set.offers[2]. Init by
        // itself makes only the first page to show, and MakeRemainingPages adds the rest, so tests
        // that use this helper start with a full carousel.
        for (int i = 0; i < count; ++i)
            set.Add("Offer" + std::to_string(i));
        switcher->Init(set.offers);
        switcher->MakeRemainingPages();
    }
    // Lets the slide play out.
    void Play() { scenario.Tick(0.1, 5); }
    // The index counts the pages still in the carousel, not the offers of the set: once Offer0 is
    // removed, index 0 is Offer1. The cast relies on the window's single page factory, which makes
    // TracePage pages.
    TracePage* PageOf(int index) const {
        return static_cast<TracePage*>(switcher->pages()[static_cast<std::size_t>(index)]->page());
    }
    // Gives a name only when exactly one page is under the current root. Otherwise it gives the
    // count, so (0) means that nothing is shown and (2) would mean that two pages were left there.
    std::string Shown() const {
        Engine::Transform* current = Find("Current");
        return current->childCount() == 1 ? current->GetChild(0)->name()
                                          : "(" + std::to_string(current->childCount()) + ")";
    }
    // The state the slide's animator is in or entering.
    bool SlideState(const char* name) const {
        // Right after a trigger the animator may still be blending out of the old state, so the
        // state it is heading for counts too.
        return slide->GetCurrentAnimatorStateInfo(0).IsName(name) ||
               (slide->IsInTransition(0) && slide->GetNextAnimatorStateInfo(0).IsName(name));
    }
    // An object under an inactive parent counts as inactive too, whatever its own flag says.
    bool Active(const char* path) const { return Find(path)->sceneObject().activeInHierarchy(); }
    bool IndicatorOn(const char* path) const { return Find(path)->GetComponent<Engine::UI::Toggle>()->isOn(); }

    Halvo::Testing::Scenario scenario;
    // Shared with the recorder, so events reported later in a test show up here.
    std::shared_ptr<std::vector<Halvo::Testing::ReportedEvent>> events;
    std::unique_ptr<Engine::Template> held;
    // This and the component pointers below point into the instantiated window; the fixture does
    // not own them.
    Engine::SceneObject* root = nullptr;
    OffersSwitcher* switcher = nullptr;
    Engine::Animator* slide = nullptr;
    Metagame::Offers::OffersTransitionAnimator* animator = nullptr;
    OfferSet set;
};

TEST_F(OffersSwitcherTest, InitMakesAHiddenPageAndADotPerOfferUnderThePagesRootNamedAfterTheOffer) {
    Init(3);
    EXPECT_EQ(PageIds(*switcher), (std::vector<std::string>{"Offer0", "Offer1", "Offer2"}));
    ASSERT_EQ(Find("Pages")->childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Find("Pages")->GetChild(i)->name(), "Offer" + std::to_string(i));
        // The page is created and at once hidden: no configure or show is recorded before the
        // carousel opens.
        EXPECT_EQ(PageOf(i)->trace, (std::vector<std::string>{"create Offer" + std::to_string(i), "discard"}));
    }
    EXPECT_EQ(Find("Dots")->childCount(), 3);
    EXPECT_TRUE(Active("NextButton"));
    EXPECT_TRUE(Active("PrevButton"));
    EXPECT_TRUE(Active("Dots"));
    EXPECT_EQ(Shown(), "(0)");
}

TEST_F(OffersSwitcherTest, ARowWithoutAFactoryGetsNoPage) {
    set.Add("Known");
    set.Add("Unknown", "NoSuchPage");
    switcher->Init(set.offers);
    switcher->MakeRemainingPages();
    EXPECT_EQ(PageIds(*switcher), (std::vector<std::string>{"Known"}));
    EXPECT_FALSE(Active("NextButton")) << "one page: nothing to switch to";
    EXPECT_FALSE(Active("Dots"));
    // With a single page the neighbours on both sides wrap back to index 0, the page itself.
    EXPECT_TRUE(IndicatorOn("NextIndicator")) << "the indicators still show that page's new mark";
    EXPECT_TRUE(IndicatorOn("PrevIndicator"));
}

TEST_F(OffersSwitcherTest, InitMakesThePageAtTheIndexAndLeavesTheRestOneACallOrForWhatNeedsThem) {
    // The first row has no factory, so Init passes over it and makes the page of the next row that
    // has one.
    set.Add("Unknown", "NoSuchPage");
    for (int i = 0; i < 3; ++i)
        set.Add("Offer" + std::to_string(i));
    switcher->Init(set.offers);
    EXPECT_EQ(PageIds(*switcher), (std::vector<std::string>{"Offer0"})) << "past the row without a factory";
    EXPECT_EQ(switcher->currentOfferId(), "Offer0");
    EXPECT_FALSE(Active("NextButton"));

    // A true answer means that one more page was made. The second page is what brings the buttons
    // on.
    EXPECT_TRUE(switcher->MakeNextPage());
    EXPECT_EQ(PageIds(*switcher), (std::vector<std::string>{"Offer0", "Offer1"}));
    EXPECT_TRUE(Active("NextButton"));
    EXPECT_EQ(Find("Dots")->childCount(), 2);

    // Opening makes the rest first, so the offer is found on its page.
    ASSERT_TRUE(switcher->Open(set.offers.back()));
    EXPECT_EQ(PageIds(*switcher), (std::vector<std::string>{"Offer0", "Offer1", "Offer2"}));
    EXPECT_EQ(switcher->currentOfferId(), "Offer2");
    // Open has used up the pages still to make, so this call finds nothing to do.
    EXPECT_FALSE(switcher->MakeNextPage());

    // The forced page comes after the carousel's, without a dot.
    const auto forced = set.Add("Forced");
    // Creating the forced offer only queues it: there is no page until the next MakeNextPage.
    switcher->CreateForcedOffer(forced);
    EXPECT_EQ(switcher->forcedPage(), nullptr);
    EXPECT_TRUE(switcher->MakeNextPage());
    ASSERT_NE(switcher->forcedPage(), nullptr);
    EXPECT_EQ(switcher->forcedPage()->runtimeOffer(), forced);
    EXPECT_EQ(Find("Dots")->childCount(), 3);
    EXPECT_FALSE(switcher->MakeNextPage());

    // Disposing drops the pages still to make.
    switcher->Close();
    switcher->DisposePages();
    // This second Init makes one page and leaves others unmade, as the set holds several offers.
    // Had the dispose kept them, the MakeNextPage below would answer true.
    switcher->Init(set.offers);
    switcher->DisposePages();
    EXPECT_FALSE(switcher->MakeNextPage());
    EXPECT_TRUE(switcher->pages().empty());
}

// What one step does to the carousel, from a first opening on `open`.
struct Step {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    int pages;
    int open;
    std::vector<std::string> actions; // "next", "prev", "remove <index of the offer>"
    // The position among the pages left, which can differ from the offer's number: with Offer0
    // removed, Offer1 is at 0.
    int index;
    std::string shown;
    const char* state; // the slide's animator state after the last action
    std::vector<std::string> left;
    std::vector<std::string> shownPageTrace; // the trace of the page on show since the last action began
};

class OffersSwitcherSteps : public OffersSwitcherTest, public testing::WithParamInterface<Step> {};

TEST_P(OffersSwitcherSteps, LeaveTheCarouselOnTheExpectedPage) {
    const Step& step = GetParam();
    Init(step.pages);
    ASSERT_TRUE(switcher->Open(set.offers[static_cast<std::size_t>(step.open)]));
    Play();
    TracePage* onShow = nullptr;
    for (const std::string& action : step.actions) {
        onShow = nullptr;
        // Traces start afresh for each action, so calls from the opening or from earlier actions
        // do not reach the final comparison.
        for (const auto& page : switcher->pages())
            static_cast<TracePage*>(page->page())->trace.clear();
        // For a removal, the text after the first seven characters is the offer's index in the
        // set, not its place in the carousel: "remove 2" gives set.offers[2].
        if (action == "next")
            Find("NextButton")->GetComponent<Engine::UI::Button>()->Click();
        else if (action == "prev")
            Find("PrevButton")->GetComponent<Engine::UI::Button>()->Click();
        else
            switcher->Remove(set.offers[std::stoul(action.substr(7))]);
        // One frame is enough to start a slide. The state is checked before Play, which would run
        // the slide to its end and hide its direction. The check runs after each action, so a step
        // with several actions needs the same state after each of them.
        scenario.Tick();
        EXPECT_TRUE(SlideState(step.state)) << action;
        Play();
    }
    EXPECT_EQ(switcher->actualIndex(), step.index);
    EXPECT_EQ(switcher->currentOfferId(), step.shown);
    EXPECT_EQ(Shown(), step.shown) << "the page on show sits alone under the current root";
    EXPECT_EQ(PageIds(*switcher), step.left);
    // The shown page is looked up by its offer id, as removals shift positions.
    for (const auto& page : switcher->pages()) {
        if (page->runtimeOffer()->model->id() == step.shown)
            onShow = static_cast<TracePage*>(page->page());
    }
    ASSERT_NE(onShow, nullptr);
    // Without an action the trace still holds the calls from the opening, so there is nothing to
    // compare.
    if (!step.actions.empty()) {
        EXPECT_EQ(onShow->trace, step.shownPageTrace);
    }
}

// The ids when no page is removed, as in the two wrapping steps.
const std::vector<std::string> kThree{"Offer0", "Offer1", "Offer2"};

// Positions wrap: prev from 0 of 3 pages lands on 2 and next from 2 lands on 0, and the slide
// follows the button pressed, not whether the number rises. The removals leave the slide in Idle.
// Removing the shown page 1 of 3 moves Offer2 down to 1; removing the shown page 2 leaves no index
// 2, so the first page shows. Removing an earlier page lowers the index by one: from 1 to 0 with a
// fresh configure when it stood right before, from 3 to 2 with no call when it stood further off.
INSTANTIATE_TEST_SUITE_P(Actions, OffersSwitcherSteps,
                         testing::Values(Step{"PrevFromTheFirstWrapsToTheLastLeftToRight",
                                              3,
                                              0,
                                              {"prev"},
                                              2,
                                              "Offer2",
                                              "L2R",
                                              kThree,
                                              {"configure Offer2", "show"}},
                                         Step{"NextFromTheLastWrapsToTheFirstRightToLeft",
                                              3,
                                              2,
                                              {"next"},
                                              0,
                                              "Offer0",
                                              "R2L",
                                              kThree,
                                              {"configure Offer0", "show"}},
                                         Step{"RemovingTheShownPageShowsTheOneThatTookItsIndexWithoutASlide",
                                              3,
                                              1,
                                              {"remove 1"},
                                              1,
                                              "Offer2",
                                              "Idle",
                                              {"Offer0", "Offer2"},
                                              {"configure Offer2", "show"}},
                                         Step{"RemovingTheShownLastPageShowsTheFirst",
                                              3,
                                              2,
                                              {"remove 2"},
                                              0,
                                              "Offer0",
                                              "Idle",
                                              {"Offer0", "Offer1"},
                                              {"configure Offer0", "show"}},
                                         Step{"RemovingThePageRightBeforeConfiguresTheShownPageAgain",
                                              3,
                                              1,
                                              {"remove 0"},
                                              0,
                                              "Offer1",
                                              "Idle",
                                              {"Offer1", "Offer2"},
                                              {"configure Offer1", "show"}},
                                         Step{"RemovingAPageFarBeforeKeepsTheShownPageAsItIs",
                                              4,
                                              3,
                                              {"remove 1"},
                                              2,
                                              "Offer3",
                                              "Idle",
                                              {"Offer0", "Offer2", "Offer3"},
                                              {}},
                                         Step{"RemovingAPageAfterKeepsTheShownPageAsItIs",
                                              3,
                                              0,
                                              {"remove 2"},
                                              0,
                                              "Offer0",
                                              "Idle",
                                              {"Offer0", "Offer1"},
                                              {}}),
                         [](const testing::TestParamInfo<Step>& info) { return std::string(info.param.name); });

TEST_F(OffersSwitcherTest, TheIndicatorsFollowTheNewMarksOfTheNeighboursWrappingAround) {
    Init(3);
    // Changed after the pages exist: the indicators must go by the record as it is when the
    // carousel opens, not as it was when the page was made.
    set.offers[2]->user->isNew = false;
    ASSERT_TRUE(switcher->Open(set.offers[0]));
    EXPECT_TRUE(IndicatorOn("NextIndicator")) << "page 1 is new";
    EXPECT_FALSE(IndicatorOn("PrevIndicator")) << "page 2, before page 0, is not";
    Play();
    // Opening page 0 took its new mark away, and page 2 lost its own above, so both neighbours of
    // page 1 are now without one.
    Find("NextButton")->GetComponent<Engine::UI::Button>()->Click();
    EXPECT_FALSE(IndicatorOn("NextIndicator")) << "page 2";
    EXPECT_FALSE(IndicatorOn("PrevIndicator")) << "page 0 was seen";
    Play();
    // Offer1 is the page on show, so Offer2 takes index 1 of the two left, and its next neighbour
    // wraps round to Offer0, which was seen.
    switcher->Remove(set.offers[1]);
    EXPECT_FALSE(IndicatorOn("NextIndicator"));
}

TEST_F(OffersSwitcherTest, APageIsInTransitionOnlyWhileItsSlidePlays) {
    Init(3);
    ASSERT_TRUE(switcher->Open(set.offers[0]));
    Play();
    EXPECT_FALSE(switcher->InTransition(set.offers[0]));
    // The checks follow with no frame in between, so both pages must count as in transition from
    // the call itself.
    switcher->SwitchNext();
    EXPECT_TRUE(switcher->InTransition(set.offers[0])) << "outgoing";
    EXPECT_TRUE(switcher->InTransition(set.offers[1])) << "incoming";
    EXPECT_FALSE(switcher->InTransition(set.offers[2]));
    Play();
    EXPECT_FALSE(switcher->InTransition(set.offers[1])) << "the slide has finished";
    EXPECT_EQ(Shown(), "Offer1");
    // Offer0 and Offer2 wait here, while Offer1 sits under Current.
    EXPECT_EQ(Find("Pages")->childCount(), 2) << "the outgoing page is parked again";
}

TEST_F(OffersSwitcherTest, ARemovedPageIsDestroyedOnceNoSlideHoldsIt) {
    Init(3);
    ASSERT_TRUE(switcher->Open(set.offers[0]));
    Play();
    switcher->Remove(set.offers[2]);
    // A frame passes before the tree is searched, so that the destruction has taken effect.
    scenario.Tick();
    EXPECT_EQ(Find("Pages")->Find("Offer2"), nullptr) << "held by no slide: destroyed at once";
    EXPECT_EQ(Find("Dots")->childCount(), 2) << "with its dot";

    switcher->SwitchNext();
    Play();
    // Offer1 is on show by now, so this slide carries it out and Offer0 in. Removing it before the
    // slide ends takes it from the carousel while the slide still uses its object.
    switcher->SwitchPrev();
    switcher->Remove(set.offers[1]);
    scenario.Tick();
    ASSERT_NE(Find("Current")->Find("Offer1"), nullptr) << "the outgoing page of the slide stays until it ends";
    Play();
    EXPECT_EQ(Find("Current")->Find("Offer1"), nullptr);
    // An outgoing page that was not removed goes back under Pages when its slide ends, so both
    // roots have to be searched.
    EXPECT_EQ(Find("Pages")->Find("Offer1"), nullptr) << "destroyed, not parked";
    EXPECT_EQ(Shown(), "Offer0");

    // Offer0 is the only page left here, so there is no other to show in its place and the current
    // root ends up empty.
    switcher->Remove(set.offers[0]);
    scenario.Tick();
    EXPECT_EQ(Shown(), "(0)") << "the last page goes too";
    EXPECT_EQ(Find("Pages")->childCount(), 0);
}

TEST_F(OffersSwitcherTest, TheForcedPageShowsAloneWithoutSwitchButtonsUntilTheCarouselCloses) {
    Init(2);
    // Added after Init, so the carousel has no page for it and only the forced page can show it.
    const auto forced = set.Add("Forced");
    switcher->CreateForcedOffer(forced);
    switcher->MakeRemainingPages();
    EXPECT_EQ(Find("Dots")->childCount(), 2) << "no dot for the page made at initialisation";
    ASSERT_TRUE(switcher->Open(set.offers[0]));
    Play();

    // The forced page takes the place of Offer0 within the call: no frame or slide comes before
    // the checks.
    switcher->ForceOpenOffer(forced);
    EXPECT_TRUE(switcher->forcedOffer());
    EXPECT_EQ(Shown(), "Forced");
    EXPECT_FALSE(Active("NextButton"));
    EXPECT_FALSE(Active("Dots"));
    EXPECT_TRUE(switcher->Open(forced)) << "an offer outside the carousel keeps the forced page";
    // The carousel keeps its place while the forced page is up, so the index is still that of
    // Offer0.
    EXPECT_EQ(switcher->actualIndex(), 0);
    EXPECT_EQ(Shown(), "Forced");

    switcher->Close();
    EXPECT_FALSE(switcher->forcedOffer());
    EXPECT_TRUE(Active("NextButton"));
    EXPECT_EQ(Shown(), "(0)");
    switcher->ForceOpenOffer(forced);
    EXPECT_EQ(switcher->forcedPage()->runtimeOffer(), forced) << "the same offer keeps its page";
}

TEST_F(OffersSwitcherTest, OpeningWithoutPagesOrAForcedPageAnswersFalse) {
    Init(0);
    // The set is empty at Init and the offer is added only now, so no page belongs to it and there
    // is none to fall back on. While a forced page is up, opening such an offer answers true
    // instead.
    EXPECT_FALSE(switcher->Open(set.Add("Elsewhere")));
    EXPECT_EQ(switcher->currentOfferId(), "");
}

TEST_F(OffersSwitcherTest, DisposePagesDestroysPagesAndDotsButNotTheForcedPage) {
    Init(2);
    // The forced page is parked under the same root as the carousel's pages, so the one child left
    // at the end shows that disposal goes page by page and does not simply clear the root.
    switcher->CreateForcedOffer(set.Add("Forced"));
    switcher->MakeRemainingPages();
    switcher->DisposePages();
    scenario.Tick();
    EXPECT_TRUE(switcher->pages().empty());
    EXPECT_EQ(Find("Dots")->childCount(), 0);
    ASSERT_EQ(Find("Pages")->childCount(), 1);
    EXPECT_EQ(Find("Pages")->GetChild(0)->name(), "Forced");
}

// The new mark, through the page's configuration.
TEST_F(OffersSwitcherTest, ShowingANewOfferReportsItSeenOnceAndSavesTheRecords) {
    // The pages get a plain pointer to these records, so the object has to live for as long as
    // they use it.
    auto records = std::make_unique<Metagame::Offers::UserOffersConfig>();
    Init(2);
    for (const auto& page : switcher->pages())
        page->page()->SetUserOffers(records.get());
    // The hook of this page marks its offer new again, so the offer must stay new and go
    // unreported even though it is shown.
    PageOf(1)->markAgain = true;
    ASSERT_TRUE(switcher->Open(set.offers[0]));
    switcher->SwitchNext();
    // Going back shows Offer0 a second time, by then without its mark, so no second report is due.
    switcher->SwitchPrev();
    scenario.Tick();
    std::vector<std::string> seen;
    for (const auto& event : *events)
        if (event.name == "offer_seen")
            seen.push_back(event.Get<std::string>("OfferID"));
    EXPECT_EQ(seen, (std::vector<std::string>{"Offer0"})) << "once, and not for the page whose hook marks it again";
    EXPECT_FALSE(set.offers[0]->user->isNew);
    EXPECT_TRUE(set.offers[1]->user->isNew);
    // A fresh object has to load what was stored, so this proves that the records were saved and
    // not only changed in memory.
    Metagame::Offers::UserOffersConfig saved;
    EXPECT_TRUE(saved.Load()) << "saved";
}

} // namespace
