/*
 * Plays a promotional offer page inside a small map and checks its four rewarded steps (video,
 * slides, vote, link) and its introductory dialog. A step's end reaches the page, which opens a
 * chest through the injected window, records the step in the promo model and reports it to
 * analytics; the tests read the results from a recording window, the model and the recorded
 * events. The introduction depends on the player's finished missions, on the start steps having
 * passed their own story dialog and on the offer being new. The fixture builds the map, and a test
 * then makes the page and shows it, in that order, with the conditions it needs set before the
 * page is made.
 */
#include "metagame/offers/GlimwickPromo.h"
#include "metagame/offers/GlimwickPromoCard.h"
#include "metagame/offers/GlimwickPromoFactory.h"
#include "metagame/offers/GlimwickSlideShowView.h"
#include "metagame/offers/GlimwickVideoView.h"
#include "metagame/offers/GlimwickVoteDoneEvent.h"
#include "metagame/offers/GlimwickVoteView.h"
#include "metagame/offers/OfferModel.h"
#include "metagame/offers/OffersCanvas.h"
#include "metagame/offers/OffersChildrenInjector.h"
#include "metagame/offers/OffersWindowRecorder.h"
#include "metagame/offers/RuntimeOffer.h"
#include "metagame/offers/UserOffer.h"
#include "metagame/offers/VideoWatchedEvent.h"
#include "metagame/offers/VoteButton.h"

#include "data/inventory/Inventory.h"
#include "data/inventory/InventoryItemSet.h"
#include "game/presentation/StoryDialog.h"
#include "metagame/core/StartStepsController.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/PackageWriter.h"
#include "platform/bundles/PackagedContent.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/runtime/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "services/bundles/AssetBundleUtils.h"
#include "tests/common/AnalyticsRecorder.h"
#include "tests/common/SampleTables.h"
#include "tests/common/Scenario.h"
#include "tests/metagame/core/FakeStartStepsHost.h"
#include "tests/metagame/offers/GlimwickTestSupport.h"
#include "tests/metagame/offers/OffersTestSupport.h"
#include "tests/metagame/offers/WindowTestSupport.h"
#include "ui/metagame/IChestOpeningWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Metagame::Offers::Testing {
namespace {

using Type = GlimwickRewardType;

// The offers part of the map: the canvas, the controller over a recording window, the children injector with the
// chest-opening window and the story dialog, the page factory and its template (cards, the progress bar, the
// three step views with the sample clip, two slides and one character).
constexpr std::string_view MapText = R"({"objects": [{"name": "Map", "children": [
 {"name": "Chest", "components": [{"type": "GlimwickTest.ChestWindow", "id": 1}]},
 {"name": "Story", "components": [{"type": "CanvasGroup"}, {"type": "StoryDialog", "id": 2}]},
 {"name": "Offers", "components": [{"type": "CanvasGroup", "id": 3}, {"type": "OffersCanvas",
    "fields": {"_canvasGroup": {"ref": 3}}},
   {"type": "OffersWindowRecorder", "id": 4, "fields": {"_holdsOpen": true}},
   {"type": "OffersController", "id": 5, "fields": {"_offersWindow": {"ref": 4}, "_offersSwitcher": {"ref": 4}}},
   {"type": "OffersChildrenInjector", "fields": {"_chestOpeningWindow": {"ref": 1}, "_storyDialog": {"ref": 2},
    "_offersController": {"ref": 5}}},
   {"type": "GlimwickPromoFactory", "fields": {"_proto": {"ref": 100}}}],
  "children": [{"name": "Pages"}, {"name": "Parked", "active": false}, {"name": "Templates", "active": false, "children": [
   {"name": "GlimwickPage", "components": [{"type": "EventBusComponent", "id": 101},
     {"type": "GlimwickPromo", "id": 100, "fields": {"_eventBus": {"ref": 101},
      "_userOffers": {"asset": "Offers/UserOffersConfig"},
      "_rewardPromoModel": {"asset": "Offers/GlimwickRewardPromoModel"},
      "_promoVideoView": {"ref": 130}, "_slideShowView": {"ref": 140}, "_voteView": {"ref": 150},
      "_bottomTextContainer": {"ref": 110}, "_progressView": {"ref": 112}, "_cardsContainer": {"ref": 113},
      "_closeButton": {"ref": 114}, "_closePromoButton": {"ref": 115}, "_pinImage": {"ref": 116},
      "_notCollectedBottomText": "test/bottom", "_collectedBottonText": "test/bottom_done",
      "_bottomText": {"ref": 111}, "_dialogAsset": "dialog_glimwick_intro",
      "_glimwickUrl": "https://promo.example/track"}}],
    "children": [
     {"name": "Bottom", "id": 110, "children": [{"name": "Text", "components": [{"type": "Text", "id": 111}]}]},
     {"name": "Progress", "id": 112, "components": [{"type": "GlimwickPromoProgressView"}]},
     {"name": "Cards", "id": 113, "children": [
      {"name": "Video", "components": [{"type": "GlimwickPromoCard", "fields": {"_cardType": 0}}]},
      {"name": "Slides", "components": [{"type": "GlimwickPromoCard", "fields": {"_cardType": 1}}]},
      {"name": "Vote", "components": [{"type": "GlimwickPromoCard", "fields": {"_cardType": 2}}]},
      {"name": "Link", "components": [{"type": "GlimwickPromoCard", "fields": {"_cardType": 3}}]}]},
     {"name": "Back", "id": 114},
     {"name": "ClosePromo", "id": 115},
     {"name": "Pin", "id": 116},
     {"name": "Video", "components": [
       {"type": "VideoPlayer", "id": 131, "fields": {"clip": {"asset": "Video/Intro"}, "playOnAwake": false}},
       {"type": "GlimwickVideoView", "id": 130, "fields": {"_videoPlayer": {"ref": 131}}}]},
     {"name": "SlideShow", "active": false, "components": [{"type": "GlimwickSlideShowView", "id": 140,
       "fields": {"_slidesCount": 2, "_layout": {"ref": 141},
        "_rewardPromoModel": {"asset": "Offers/GlimwickRewardPromoModel"}}}],
      "children": [{"name": "Strip", "components": [{"type": "RectTransform", "id": 141,
        "fields": {"sizeDelta": [200, 100]}}]}]},
     {"name": "VoteView", "active": false, "components": [{"type": "GlimwickVoteView", "id": 150, "fields": {
       "_voteButtons": [{"ref": 151}], "_rewardPromoModel": {"asset": "Offers/GlimwickRewardPromoModel"}}}],
      "children": [{"name": "Sirin", "components": [{"type": "VoteButton", "id": 151,
        "fields": {"_headerKey": "test/sirin", "_chosenKey": "test/sirin_key"}}]}]}]}]}]}
]}]})";

// The chest-opening window: records each set it is opened with, then runs `onOpen`.
class ChestWindow final : public Engine::Component, public UI::Metagame::Windows::MainWindow::IChestOpeningWindow {
public:
    // The set is recorded before the callback runs, so a grant that arrives from inside the
    // callback already finds this one counted.
    void Open(std::shared_ptr<Inventory::InventoryItemSet> itemSet) override {
        opened.push_back(std::move(itemSet));
        if (onOpen)
            onOpen();
    }
    // The completion callback is dropped and never called, so a test can't rely on it to learn
    // that the chest was closed.
    void Open(std::shared_ptr<Inventory::InventoryItemSet> itemSet, std::function<void()>) override {
        Open(std::move(itemSet));
    }
    std::vector<std::shared_ptr<Inventory::InventoryItemSet>> opened;
    // Empty unless a test sets it; it lets a test act in the middle of a grant, while the page is
    // still inside its call to the window.
    std::function<void()> onOpen;
    HALVO_FIELDS(ChestWindow)
};

// A map visit: the sample tables and a new player's inventory, the start steps on a recording host, the story
// package holding the sample introduction, analytics to a recorder, and the offer whose row names the sample's
// four chests.
class GlimwickPromoTest : public ::testing::Test {
protected:
    GlimwickPromoTest() {
        // The recorder is installed ahead of the rest of the set-up, and the tests share its list
        // of events through the pointer kept here.
        events = Halvo::Testing::RecordingBackEnd::Install();
        PrepareGlimwick();
        // The map's text names this type, so it has to be registered before the map is
        // instantiated at the end of the constructor.
        Engine::ComponentRegistry::Register<ChestWindow>("GlimwickTest.ChestWindow");
        // Loaded bundles are static state and could be left over from another test; they are
        // dropped here and again in the destructor. The story package is then written anew, so the
        // dialog is read from this test's file.
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        AssetBundles::AssetBundleUtils::SetPathResolver(nullptr);
        Engine::PackagedContent::InstallAssetResolver();
        WriteStoryPackage();
        sample.Start();
        offer = offers.Add("Offer_Glimwick", "GlimwickPage");
        // One step and its chest to a line. The order of the lines is the order in which the page
        // lists its rewards, which the first test compares.
        offer->model->SetConfigString(
            "Video:Chest_Common\nSlideShow:Chest_Uncommon\nVote:Chest_Rare\nOpenUrl:Chest_Epic");
        root = Instantiate(MapText, _template);
    }
    ~GlimwickPromoTest() override { Engine::AssetBundle::UnloadAllAssetBundles(true); }

    static void WriteStoryPackage() {
        // Packs the dialog from the source tree under the path it is asked for by, and writes the
        // package into the bundles folder of the streaming assets. Errors are reported with the
        // writer's message but do not stop the set-up.
        Engine::PackageWriter writer("story_dialogs");
        const std::string story = ReadSourceFile("content/story_dialogs/dialog_glimwick_intro.json");
        std::string error;
        EXPECT_TRUE(writer.AddFile("story_dialogs/dialog_glimwick_intro.json",
                                   Runtime::Bytes(story.begin(), story.end()), error))
            << error;
        EXPECT_TRUE(writer.Write(Engine::Application::streamingAssetsPath() / "bundles" / "story_dialogs", error))
            << error;
    }

    // The controller's initialisation hands the injector its services; then the carousel makes the page.
    void MakePage(std::string_view under = "Offers/Pages") {
        // The injector must have its services before the factory makes a page, as the page gets
        // the chest window, the dialog and the start steps from there. The tests need no second
        // service, so it is null.
        Find<OffersChildrenInjector>().Inject(&sample.inventory, nullptr, &sample.progress, &steps);
        page = static_cast<GlimwickPromo*>(Find<GlimwickPromoFactory>().Create(root->transform().Find(under)));
        ASSERT_NE(page, nullptr);
        // The views are looked up from the page with inactive objects included: the slide show and
        // the vote view start inactive in the template and would not be found otherwise. The parts
        // are set before OnCreate, which may already start the introduction.
        page->SetParts(sample.tables.get(), &PromoModel(), page->GetComponentInChildren<GlimwickVideoView>(true),
                       page->GetComponentInChildren<GlimwickSlideShowView>(true),
                       page->GetComponentInChildren<GlimwickVoteView>(true));
        page->OnCreate(offer);
    }
    void Show() { page->Configure(offer); }
    // Marks a mission as finished in the player's progress. To affect what happens at creation, it
    // has to be called before MakePage.
    void Finish(std::string_view mission) { sample.progress.StorylineFinishedMissions.emplace_back(mission); }

    // Searches the whole map, inactive objects included, and expects the component to be there,
    // since the result is dereferenced at once. The parts of a page are looked up from the page
    // instead, because the map also holds the hidden template with the same components.
    template <class T> T& Find() const { return *root->GetComponentInChildren<T>(true); }
    // Counts an object as active only if its parents are active too, so a view under a hidden page
    // or root reads as inactive.
    bool Active(std::string_view path) const { return page->transform().Find(path)->sceneObject().activeInHierarchy(); }
    std::string BottomText() const {
        return page->transform().Find("Bottom/Text")->sceneObject().GetComponent<Engine::UI::Text>()->text();
    }
    void Click(std::string_view card) const {
        page->transform()
            .Find(std::string("Cards/") + std::string(card))
            ->sceneObject()
            .GetComponent<GlimwickPromoCard>()
            ->OnClick();
    }
    void Tick(int frames = 1) { scenario.Tick(Halvo::Testing::FrameTime, frames); }
    // Runs the time in frames of 0.05 s. Adding a half before the cast rounds to the nearest
    // frame: 3.5 / 0.05 + 0.5 is about 70.5, so 70 frames, even if the division comes out slightly
    // under 70.
    void Seconds(double seconds) { scenario.Tick(0.05, static_cast<int>(seconds / 0.05 + 0.5)); }
    // The chest items the window was opened with, one set per grant.
    std::size_t ChestsOpened() const { return Find<ChestWindow>().opened.size(); }
    // Reports go out with the next frame.
    std::vector<std::string> Steps() {
        // Runs one frame so that waiting reports arrive, which means that calling this also moves
        // the game on. The list covers the whole test so far, not just the time since the last
        // call.
        Tick();
        std::vector<std::string> steps;
        for (const auto& e : *events)
            if (e.name == "GlimwickStepFinished")
                steps.push_back(e.Get<std::string>("Step"));
        return steps;
    }
    void LeaveAndComeBack() {
        // Losing and regaining focus stands for the player going to the browser and returning; no
        // frame runs in between.
        Engine::PlayerLoop::SetFocus(false);
        Engine::PlayerLoop::SetFocus(true);
    }
    UI::StoryDialog::StoryDialog& Dialog() const { return Find<UI::StoryDialog::StoryDialog>(); }
    OffersWindowRecorder& Window() const { return Find<OffersWindowRecorder>(); }
    // The canvas is switched through its group's opacity and not by deactivating it, so the alpha
    // is what tells on from off.
    bool CanvasOn() const {
        return root->transform().Find("Offers")->sceneObject().GetComponent<Engine::UI::CanvasGroup>()->alpha() > 0.5f;
    }

    // Members are built from the top down and destroyed from the bottom up, so the scenario is
    // there before the inventory, the offers and the start steps and goes after them.
    Halvo::Testing::Scenario scenario;
    std::shared_ptr<std::vector<Halvo::Testing::ReportedEvent>> events;
    TablesTest::SampleInventory sample;
    Halvo::Testing::FakeStartStepsHost host;
    // Keeps the address of the host, which therefore has to be declared above it.
    StartStepsController steps{&host};
    OfferSet offers;
    std::shared_ptr<RuntimeOffer> offer;
    Engine::SceneObject* root = nullptr;
    // Null until MakePage has run; the helpers that look inside the page must not be called
    // earlier.
    GlimwickPromo* page = nullptr;

private:
    // Filled when the map is instantiated and kept here so that the template lives as long as the
    // fixture; the instance made from it is reached through root.
    std::unique_ptr<Engine::Template> _template;
};

TEST_F(GlimwickPromoTest, EachStepGrantsItsChestOnceAndTheProgressClimbsByQuarters) {
    MakePage();
    Show();
    EXPECT_EQ(page->rewards(),
              (std::vector<std::string>{"Chest_Common", "Chest_Uncommon", "Chest_Rare", "Chest_Epic"}));
    EXPECT_EQ(BottomText(), "Finish the steps");
    // Taken before the first step, so the later comparison shows that the chest's content reached
    // the inventory and not only that the window opened.
    const int gold = sample.inventory.GetItemByCurrencyType(CurrencyType::Gold)->Count();

    Click("Video");
    EXPECT_TRUE(Active("Video"));
    // Long enough for the sample clip to play to its end, which is what closes the view and grants
    // the step.
    Seconds(3.5);
    EXPECT_FALSE(Active("Video")) << "the clip's end closes the view";
    EXPECT_EQ(ChestsOpened(), 1u);
    EXPECT_GT(sample.inventory.GetItemByCurrencyType(CurrencyType::Gold)->Count(), gold);
    // Four steps share 100, so one of them is 25 and the three done by the end of this test are
    // 75.
    EXPECT_EQ(PromoModel().GetProgress(), 25);
    EXPECT_TRUE(Active("Cards/Video")) << "back on the cards";

    // The video again: the step is done, nothing more.
    Click("Video");
    Seconds(3.5);
    EXPECT_EQ(ChestsOpened(), 1u);

    Click("Slides");
    EXPECT_TRUE(Active("SlideShow"));
    EXPECT_FALSE(Active("Cards"));
    EXPECT_TRUE(Active("Back"));
    Tick();
    // With two slides, one move forward is already the last slide and grants the step. Going back
    // and forward again reaches it a second time, and the count of chests must stay at 2.
    page->GetComponentInChildren<GlimwickSlideShowView>(true)->MoveToNextSlide();
    page->GetComponentInChildren<GlimwickSlideShowView>(true)->MoveToPreviousSlide();
    page->GetComponentInChildren<GlimwickSlideShowView>(true)->MoveToNextSlide();
    EXPECT_EQ(ChestsOpened(), 2u) << "the last slide twice";
    // Reaching the last slide leaves the slide show open, so the page is sent back to its cards by
    // hand, where the video closed by itself.
    page->EnterDefaultState();
    EXPECT_TRUE(Active("Cards"));
    EXPECT_FALSE(Active("SlideShow"));

    Click("Vote");
    EXPECT_TRUE(Active("VoteView"));
    // Voting takes two calls: the button picks the character and ApplyVote confirms the choice.
    // The chest is checked only after the second.
    page->GetComponentInChildren<VoteButton>(true)->OnClick();
    page->GetComponentInChildren<GlimwickVoteView>(true)->ApplyVote();
    EXPECT_EQ(ChestsOpened(), 3u);
    EXPECT_EQ(PromoModel().GetProgress(), 75);
    // The video was played twice but is listed once, so a repeated step sends no second report
    // either.
    EXPECT_EQ(Steps(), (std::vector<std::string>{"Video", "SlideShow", "Vote"}));
    EXPECT_EQ(PromoModel().received(), (std::vector<Type>{Type::Video, Type::SlideShow, Type::Vote}));
}

TEST_F(GlimwickPromoTest, TheLinkStepIsRewardedWhenTheAppComesBackAndTheMarkShowsOnce) {
    // The other three steps are written straight into the model, past the page, so no chest opens
    // for them and the link is the step that takes the progress from 75 to 100.
    for (Type done : {Type::Video, Type::SlideShow, Type::Vote})
        PromoModel().TakeReward(done);
    PromoModel().SetVotedCharacter("sirin");
    MakePage();
    Show();
    // A return without a press comes first, to show that regaining focus is not enough for a
    // reward.
    LeaveAndComeBack();
    EXPECT_EQ(ChestsOpened(), 0u) << "no link pressed";

    Click("Link");
    EXPECT_EQ(Engine::Application::OpenedUrls(), std::vector<std::string>{"https://promo.example/track"});
    EXPECT_TRUE(page->linkPressed());
    EXPECT_EQ(ChestsOpened(), 0u) << "nothing until the app comes back";
    EXPECT_FALSE(Active("Pin"));
    LeaveAndComeBack();
    EXPECT_EQ(ChestsOpened(), 1u);
    EXPECT_FALSE(page->linkPressed());
    EXPECT_EQ(PromoModel().GetProgress(), 100);
    EXPECT_EQ(BottomText(), "You voted for sirin");
    EXPECT_TRUE(Active("Pin"));
    EXPECT_TRUE(PromoModel().crossPromoPinShown());
    EXPECT_EQ(Steps(), std::vector<std::string>{"OpenUrl"});
    // Counted before the second press below, so exactly one link event is expected. The call to
    // Steps above has already run the frame that delivers it.
    const auto link =
        std::count_if(events->begin(), events->end(), [](const auto& e) { return e.name == "OpenCrossPromoLink"; });
    EXPECT_EQ(link, 1);

    // The step is now recorded, so the same press and return grant nothing. The mark was noted as
    // shown in the model, and this return takes it away for good.
    Click("Link");
    LeaveAndComeBack();
    EXPECT_EQ(ChestsOpened(), 1u) << "granted once";
    EXPECT_FALSE(Active("Pin")) << "the mark shows once in the life of the file";
    Show();
    EXPECT_FALSE(Active("Pin"));
    EXPECT_EQ(BottomText(), "You voted for sirin");
}

TEST_F(GlimwickPromoTest, AStepGrantedWhileAnotherGrantRunsIsNotGrantedTwice) {
    MakePage();
    Show();
    // The chest window's opening sends the same step again before the first grant has recorded it.
    auto& window = Find<ChestWindow>();
    Halvo::Game::Patterns::IEventBus* bus = page->eventBus();
    // Without a guard this would never end: the message grants a chest, the grant opens the
    // window, and the window sends the message again. The page has to refuse the second message
    // while the step is in progress, since the model does not list it as received yet.
    window.onOpen = [bus] { bus->Send(GlimwickVoteView::GlimwickVoteDone, GlimwickVoteDoneEvent{}); };
    bus->Send(GlimwickVoteView::GlimwickVoteDone, GlimwickVoteDoneEvent{});
    EXPECT_EQ(ChestsOpened(), 1u);
    EXPECT_EQ(PromoModel().received(), std::vector<Type>{Type::Vote});
}

TEST_F(GlimwickPromoTest, TheIntroductionWaitsForTheStartStepsStoryDialogThenOpensTheOffer) {
    // With this mission finished before the page is made, the introduction starts at creation and
    // doesn't wait for the first showing.
    Finish("01_009_Mission");
    MakePage();
    EXPECT_TRUE(page->introductionRunning()) << "started on the canvas at creation";
    Tick(5);
    EXPECT_FALSE(Dialog().HasDialog()) << "the start steps have not passed their story dialog";

    // The start steps are never run in this test; raising their event by hand is what lets the
    // waiting introduction go on.
    steps.StoryDialogFinished.Raise();
    Tick(3);
    ASSERT_TRUE(Dialog().HasDialog());
    EXPECT_FALSE(CanvasOn()) << "the offers canvas is off while the dialog plays";
    // Shown in the middle of the dialog, the page must not start a second introduction; the single
    // forced page below confirms it.
    Show();
    Tick(3);
    Dialog().FinishDialog();
    Tick();
    EXPECT_TRUE(CanvasOn());
    EXPECT_TRUE(PromoModel().dialogShown());
    EXPECT_EQ(Window().shownForcedPages(), std::vector<std::string>{"Offer_Glimwick"});
    EXPECT_FALSE(page->introductionRunning());

    // Shown again, and on the next visit: it played once.
    Show();
    Tick(3);
    EXPECT_FALSE(Dialog().HasDialog());
    EXPECT_EQ(Window().shownForcedPages().size(), 1u);
}

TEST_F(GlimwickPromoTest, AVisitWhoseStartStepsPassedTheStoryDialogWithoutItsEventStillPlaysIt) {
    Finish("01_009_Mission");
    // The host refuses the story dialog, so the start steps move past that state without raising
    // the event. An introduction that only listened for the event would wait for ever; it also has
    // to ask whether the state is already finished.
    host.canShowStoryDialog = false;
    steps.Start();
    Tick(5);
    // Stops here if the state was not passed, since the check on the dialog would then say nothing
    // about this case.
    ASSERT_TRUE(steps.IsGameLoadingStateFinish(StartStepState::StoryDialog));
    MakePage();
    Tick(3);
    EXPECT_TRUE(Dialog().HasDialog());
}

TEST_F(GlimwickPromoTest, BeforeItsMissionTheIntroductionWaitsForTheFirstShowingAndEndsWithThePage) {
    MakePage();
    // Raised before the page is shown, and not raised again: the introduction that starts with a
    // later showing must find the story dialog already passed.
    steps.StoryDialogFinished.Raise();
    EXPECT_FALSE(page->introductionRunning()) << "not at creation";
    Show();
    EXPECT_TRUE(page->introductionRunning());
    // Discarding stops the introduction before its dialog has appeared, so it does not count as
    // played and the next showing may start it again.
    page->Discard();
    EXPECT_FALSE(page->introductionRunning()) << "it ends with the page";
    Tick(3);
    EXPECT_FALSE(Dialog().HasDialog());

    Show();
    Tick(3);
    EXPECT_TRUE(Dialog().HasDialog()) << "the next showing starts it again";
}

// The carousel parks its pages under a hidden root, so a page's own start waits for its first showing.
TEST_F(GlimwickPromoTest, APageMadeUnderAHiddenRootIsWiredAtCreation) {
    Finish("01_009_Mission");
    // This parent is inactive, so nothing that waits for the page to become active has run yet.
    // The introduction is expected to run all the same, as it is started on the canvas.
    MakePage("Offers/Parked");
    EXPECT_TRUE(page->introductionRunning());
    steps.StoryDialogFinished.Raise();
    Tick(3);
    EXPECT_TRUE(Dialog().HasDialog());
    Dialog().FinishDialog();

    const Runtime::LogCapture log;
    Show();
    EXPECT_FALSE(log.Contains(Runtime::LogLevel::Error, "StartCoroutine"));
    // Sent straight to the page's bus, with no clip played, so the chest proves that the page
    // itself is listening.
    page->eventBus()->Send(GlimwickVideoView::VideoWatched, VideoWatchedEvent{});
    EXPECT_EQ(ChestsOpened(), 1u) << "listening before the page was ever shown";
}

TEST_F(GlimwickPromoTest, AnOfferAlreadySeenStartsNoIntroductionAtCreation) {
    Finish("01_009_Mission");
    // Set before the page is made, because creation is where the flag is read. The mission is
    // finished as in the tests above, so the flag is the one condition that holds the introduction
    // back.
    offer->user->isNew = false;
    MakePage();
    EXPECT_FALSE(page->introductionRunning());
}

} // namespace
} // namespace Metagame::Offers::Testing
