/*
 * Builds the promotion's views from JSON templates and checks what they show, store and send. Make
 * instantiates a template and hands its bus to the components that take one; a test then sends
 * events or calls a view's methods, and reads the result from child objects found by path. The
 * slide show and the vote also share the stored progress model, so a test that needs earlier
 * progress must write it before calling Make. Fades, slides and video playback move only when the
 * test ticks the scenario.
 */
#include "metagame/offers/GlimwickPromo.h"
#include "metagame/offers/GlimwickPromoCard.h"
#include "metagame/offers/GlimwickPromoProgressView.h"
#include "metagame/offers/GlimwickSlideShowShownEvent.h"
#include "metagame/offers/GlimwickSlideShowView.h"
#include "metagame/offers/GlimwickVideoView.h"
#include "metagame/offers/GlimwickVoteDoneEvent.h"
#include "metagame/offers/GlimwickVoteView.h"
#include "metagame/offers/ProgressChangedEvent.h"
#include "metagame/offers/PromoCardClickEvent.h"
#include "metagame/offers/VideoWatchedEvent.h"
#include "metagame/offers/VoteButton.h"

#include "core/patterns/EventBusComponent.h"
#include "platform/engine/Object.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/common/Scenario.h"
#include "tests/metagame/offers/GlimwickTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>

namespace Metagame::Offers::Testing {
namespace {

using Type = GlimwickRewardType;
using Halvo::Game::Patterns::IEventBus;

// One view template instantiated over a fresh data root, its bus-taking components handed the bus on "Bus".
class GlimwickViewTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the scenario exists when the types, content
    // path and terms are set up. All of that has to precede Make, whose templates name the
    // registered component types and use those terms.
    GlimwickViewTest() { PrepareGlimwick(); }

    void Make(std::string_view text) {
        // The fixture keeps the template it read for as long as the test runs; root is only a
        // plain pointer to the instance.
        root = Instantiate(text, _template);
        ASSERT_NE(root, nullptr);
        bus = root->GetComponentInChildren<Halvo::Game::Patterns::EventBusComponent>(true);
        ASSERT_NE(bus, nullptr);
        using Accepting = Halvo::Game::Patterns::Injectors::IInject<IEventBus*>;
        // Each component that accepts a bus gets the same one, which is also the one the test
        // sends and listens on. Until this loop has run, the views have no bus from the test.
        for (Accepting* target : root->GetComponentsInChildren<Accepting>(true))
            target->Inject(bus);
    }
    // The root itself for the empty path.
    template <class T> T& Get(std::string_view path) const {
        // Paths start below the root and join child names with a slash, as in "Progress/Fill". The
        // root's own name is not part of them.
        Engine::Transform* place = path.empty() ? &root->transform() : root->transform().Find(path);
        return *place->sceneObject().GetComponent<T>();
    }
    // Reads the object's own flag, so an inactive parent does not change the answer.
    bool Active(std::string_view path) const { return root->transform().Find(path)->sceneObject().activeSelf(); }
    // Advances in frames of 0.05 s, so that components see a run of small steps and not one jump.
    // Rounding matters: 0.35 / 0.05 can come out just under 7 in binary, and plain truncation
    // would then run 6 ticks.
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / 0.05)); ++i)
            scenario.Tick(0.05);
    }

    Halvo::Testing::Scenario scenario;
    Engine::SceneObject* root = nullptr;
    IEventBus* bus = nullptr;

private:
    std::unique_ptr<Engine::Template> _template;
};

// Two cards and the progress bar.
constexpr std::string_view CardsText = R"({"objects": [{"name": "Cards", "components": [{"type": "EventBusComponent"}],
 "children": [
  {"name": "Video", "components": [{"type": "GlimwickPromoCard", "fields": {"_cardType": 0,
    "_receivedContainer": {"ref": 11}, "_notReceivedContainer": {"ref": 12}}}],
   "children": [{"name": "Done", "id": 11}, {"name": "ToDo", "id": 12}]},
  {"name": "Link", "components": [{"type": "GlimwickPromoCard", "fields": {"_cardType": 3,
    "_receivedContainer": {"ref": 21}, "_notReceivedContainer": {"ref": 22}}}],
   "children": [{"name": "Done", "id": 21}, {"name": "ToDo", "id": 22}]},
  {"name": "Progress", "components": [{"type": "GlimwickPromoProgressView",
    "fields": {"_progressImage": {"ref": 31}, "_progressText": {"ref": 32}}}],
   "children": [{"name": "Fill", "components": [{"type": "Image", "id": 31}]},
                {"name": "Text", "components": [{"type": "Text", "id": 32}]}]}]}]})";

// Sends progress events by hand in place of the model, so the percentage and the list can be
// chosen independently of each other.
TEST_F(GlimwickViewTest, CardsAndTheBarFollowTheProgressAndACardTapOpensItsStep) {
    Make(CardsText);
    // Video is in the list and OpenUrl is not, so the two cards must end up in opposite states
    // from the same event.
    bus->Send(GlimwickPromo::ProgressChanged, ProgressChangedEvent{50, {Type::Vote, Type::Video}});
    EXPECT_TRUE(Active("Video/Done"));
    EXPECT_FALSE(Active("Video/ToDo"));
    EXPECT_FALSE(Active("Link/Done"));
    EXPECT_TRUE(Active("Link/ToDo"));
    EXPECT_FLOAT_EQ(Get<Engine::UI::Image>("Progress/Fill").fillAmount(), 0.5f);
    EXPECT_EQ(Get<Engine::UI::Text>("Progress/Text").text(), "50%");

    // Only three steps are listed, yet the bar must be full: it takes the percentage from the
    // event and does not count the steps.
    bus->Send(GlimwickPromo::ProgressChanged, ProgressChangedEvent{100, {Type::Vote, Type::Video, Type::OpenUrl}});
    EXPECT_TRUE(Active("Link/Done"));
    EXPECT_FLOAT_EQ(Get<Engine::UI::Image>("Progress/Fill").fillAmount(), 1.0f);
    // 250 would give a fill of 2.5, which is limited to 1, while the text prints the number as it
    // was sent.
    bus->Send(GlimwickPromo::ProgressChanged, ProgressChangedEvent{250, {}});
    EXPECT_FLOAT_EQ(Get<Engine::UI::Image>("Progress/Fill").fillAmount(), 1.0f) << "clamped";
    EXPECT_EQ(Get<Engine::UI::Text>("Progress/Text").text(), "250%");

    Heard<PromoCardClickEvent> clicks(*bus, GlimwickPromoCard::GlimwickPromoCardClickEventId);
    // The Link card has _cardType 3 in the template, and the event it sends must carry the
    // matching enum value, OpenUrl.
    Get<GlimwickPromoCard>("Link").OnClick();
    ASSERT_EQ(clicks.count(), 1u);
    EXPECT_EQ(clicks.values[0].GlimwickCardType, Type::OpenUrl);
}

TEST_F(GlimwickViewTest, ADestroyedCardNoLongerListens) {
    Make(CardsText);
    // The object is gone before the next send, so a subscription left behind by the card would be
    // called on a destroyed component.
    Engine::Object::DestroyImmediate(&root->transform().Find("Video")->sceneObject());
    bus->Send(GlimwickPromo::ProgressChanged, ProgressChangedEvent{25, {Type::Video}});
    EXPECT_TRUE(Active("Link/ToDo")) << "the other card still follows";
}

// Three slides of 100 units on a strip of 300, the arrows and the slide show's own progress.
constexpr std::string_view SlidesText = R"({"objects": [{"name": "Slides", "components": [{"type": "EventBusComponent"},
   {"type": "GlimwickSlideShowView", "fields": {"_slidesCount": 3, "_moveLeftButton": {"ref": 2},
    "_moveRightButton": {"ref": 3}, "_layout": {"ref": 4}, "_progressImage": {"ref": 5}, "_progressText": {"ref": 6},
    "_rewardPromoModel": {"asset": "Offers/GlimwickRewardPromoModel"}}}],
 "children": [
  {"name": "Left", "components": [{"type": "Button", "id": 2}]},
  {"name": "Right", "components": [{"type": "Button", "id": 3}]},
  {"name": "Strip", "components": [{"type": "RectTransform", "id": 4, "fields": {"sizeDelta": [300, 100]}}]},
  {"name": "Fill", "components": [{"type": "Image", "id": 5}]},
  {"name": "Text", "components": [{"type": "Text", "id": 6}]}]}]})";

// Positions follow from the template: a strip of 300 with 3 slides gives a step of 100, and slide
// i rests at x = -100 * i.
TEST_F(GlimwickViewTest, TheSlideShowStartsAtTheFarthestSlideAndTheLastOneIsTheStep) {
    // Must be stored before Make and the first tick, since the view takes its opening slide from
    // the model.
    PromoModel().SetStep(1);
    Make(SlidesText);
    scenario.Tick();
    auto& view = Get<GlimwickSlideShowView>("");
    auto& strip = Get<Engine::UI::RectTransform>("Strip");
    // Subscribed after the view has started, so only events caused by the moves below are counted.
    Heard<GlimwickSlideShowShownEvent> shown(*bus, GlimwickSlideShowView::GlimwickSlideShowShown);
    EXPECT_FLOAT_EQ(view.layoutStep(), 100.0f);
    EXPECT_EQ(view.currentIndex(), 1);
    EXPECT_FLOAT_EQ(strip.anchoredPosition().x, -100.0f);
    EXPECT_TRUE(Active("Left"));
    EXPECT_TRUE(Active("Right"));
    // Progress is measured between the first and last index: slide 1 of 0 to 2 gives 1 / 2, or
    // 50%.
    EXPECT_EQ(Get<Engine::UI::Text>("Text").text(), "50%");

    view.MoveToNextSlide();
    // A tick short enough to catch the strip on its way from -100 to -200; a full 0.05 s frame is
    // not used here.
    scenario.Tick(0.03);
    const float between = strip.anchoredPosition().x;
    EXPECT_LT(between, -100.0f);
    EXPECT_GT(between, -200.0f);
    EXPECT_EQ(between, std::round(between)) << "snapped to whole units";
    // With the 0.03 s above this makes 0.13 s, by which time the move must have ended exactly on
    // the slide.
    Seconds(0.1);
    EXPECT_FLOAT_EQ(strip.anchoredPosition().x, -200.0f);
    EXPECT_FALSE(Active("Right"));
    // Reaching index 2 raises the stored step, fills the progress to 2 / 2 and sends the event
    // once.
    EXPECT_EQ(PromoModel().slideShowStep(), 2);
    EXPECT_EQ(Get<Engine::UI::Text>("Text").text(), "100%");
    EXPECT_FLOAT_EQ(Get<Engine::UI::Image>("Fill").fillAmount(), 1.0f);
    EXPECT_EQ(shown.count(), 1u);

    // Back twice in one go: the first move ends at its slide before the second starts.
    view.MoveToPreviousSlide();
    // Called while the first move is still running. The index goes from 2 to 1 to 0, so the strip
    // must come to rest at 0 and not at -100.
    view.MoveToPreviousSlide();
    Seconds(0.2);
    EXPECT_FLOAT_EQ(strip.anchoredPosition().x, 0.0f);
    EXPECT_EQ(view.currentIndex(), 0);
    EXPECT_FALSE(Active("Left"));
    // The model holds the farthest index reached, and the text follows that value and not the
    // slide now on screen.
    EXPECT_EQ(PromoModel().slideShowStep(), 2) << "the farthest slide stays";
    EXPECT_EQ(Get<Engine::UI::Text>("Text").text(), "100%");
    view.MoveToPreviousSlide();
    EXPECT_EQ(view.currentIndex(), 0) << "nothing before the first";

    // From index 0 two moves reach the last slide again. No tick follows, so the event has to
    // leave during the call and not when the strip arrives.
    view.MoveToNextSlide();
    view.MoveToNextSlide();
    EXPECT_EQ(shown.count(), 2u) << "the last slide again: the page decides it is worth nothing";
}

// Two characters, the voted text, the action button with its caption, and counters for its two click lists.
constexpr std::string_view VoteText = R"({"objects": [{"name": "Vote", "components": [{"type": "EventBusComponent"},
   {"type": "GlimwickVoteView", "id": 1, "fields": {"_votedText": {"ref": 2}, "_buttonText": {"ref": 3},
    "_voteButtons": [{"ref": 10}, {"ref": 20}], "_rewardPromoModel": {"asset": "Offers/GlimwickRewardPromoModel"},
    "_notChosenLocale": "test/not_chosen", "_chosenLocale": "test/chosen", "_buttonNotChosenLocale": "test/apply",
    "_buttonChosenLocale": "test/close", "_actionButton": {"ref": 4},
    "_activeButtonSprite": {"asset": "Sprites/Offers/DefaultOfferIcon"},
    "_inactiveButtonSprite": {"asset": "Sprites/Offers/Dot"},
    "_applyVote": [{"target": {"ref": 1}, "method": "ApplyVote"}, {"target": {"ref": 5}, "method": "Count"}],
    "_closeVote": [{"target": {"ref": 6}, "method": "Count"}]}}],
 "children": [
  {"name": "Voted", "components": [{"type": "Text", "id": 2}]},
  {"name": "Action", "components": [{"type": "Image", "id": 7}, {"type": "Button", "id": 4,
    "fields": {"targetGraphic": {"ref": 7}}}],
   "children": [{"name": "Caption", "components": [{"type": "Text", "id": 3}]}]},
  {"name": "Applied", "components": [{"type": "GlimwickTest.ClickCounter", "id": 5}]},
  {"name": "Closed", "components": [{"type": "GlimwickTest.ClickCounter", "id": 6}]},
  {"name": "Alkonost", "components": [{"type": "Button", "id": 11}, {"type": "VoteButton", "id": 10, "fields": {
    "_button": {"ref": 11}, "_headerKey": "test/alkonost", "_descriptionKey": "test/alkonost_about",
    "_chosenKey": "test/alkonost_key", "_headerText": {"ref": 12}, "_desctiptionText": {"ref": 13},
    "_notChosenImages": [{"ref": 14}]}}],
   "children": [{"name": "Header", "components": [{"type": "Text", "id": 12}]},
                {"name": "About", "components": [{"type": "Text", "id": 13}]},
                {"name": "Dim", "components": [{"type": "Image", "id": 14}]}]},
  {"name": "Sirin", "components": [{"type": "Button", "id": 21}, {"type": "VoteButton", "id": 20, "fields": {
    "_button": {"ref": 21}, "_headerKey": "test/sirin", "_descriptionKey": "test/sirin_about",
    "_chosenKey": "test/sirin_key", "_headerText": {"ref": 22}, "_desctiptionText": {"ref": 23},
    "_notChosenImages": [{"ref": 24}]}}],
   "children": [{"name": "Header", "components": [{"type": "Text", "id": 22}]},
                {"name": "About", "components": [{"type": "Text", "id": 23}]},
                {"name": "Dim", "components": [{"type": "Image", "id": 24}]}]}]}]})";

// Adds short readers for the vote template. Its two click lists end in separate counters, Applied
// and Closed, which show which list a click on the action button ran.
class GlimwickVoteTest : public GlimwickViewTest {
protected:
    // Kept out of the constructor so that a test can first store a vote or switch the language,
    // both of which the view reads as it opens.
    void Open() {
        Make(VoteText);
        root->SetActive(true);
        scenario.Tick();
    }
    Engine::UI::Button& Action() const { return Get<Engine::UI::Button>("Action"); }
    std::string Shown(std::string_view path) const { return Get<Engine::UI::Text>(path).text(); }
    int Counted(std::string_view path) const { return Get<ClickCounter>(path).count; }
};

// Follows one vote from no choice, through choosing and applying, to closing and reopening the
// view.
TEST_F(GlimwickVoteTest, AChoiceAppliedOnceIsStoredAsItsTranslationAndLocksTheButtons) {
    Open();
    auto& view = Get<GlimwickVoteView>("");
    Heard<GlimwickVoteDoneEvent> done(*bus, GlimwickVoteView::GlimwickVoteDone);
    EXPECT_EQ(Shown("Alkonost/Header"), "Alkonost");
    EXPECT_EQ(Shown("Sirin/About"), "A bird of sorrow");
    EXPECT_EQ(Shown("Voted"), "Choose a hero");
    EXPECT_EQ(Shown("Action/Caption"), "Vote");
    EXPECT_FALSE(Active("Alkonost/Dim"));
    EXPECT_FALSE(Active("Sirin/Dim"));
    EXPECT_FALSE(Action().interactable());
    // Kept for comparison after a choice, so the test relies only on the sprite changing and not
    // on which asset is shown.
    const auto inactive = Get<Engine::UI::Image>("Action").sprite();
    ASSERT_NE(inactive, nullptr);

    // Calls the method directly, past the button that cannot be clicked yet: the view itself must
    // refuse to vote without a choice.
    view.ApplyVote();
    EXPECT_EQ(done.count(), 0u) << "nothing chosen yet";

    // Choosing one button shows the dimming images of the other, and gives the action button its
    // active sprite and lets it be clicked.
    Get<VoteButton>("Sirin").OnClick();
    EXPECT_TRUE(Active("Alkonost/Dim"));
    EXPECT_FALSE(Active("Sirin/Dim"));
    EXPECT_TRUE(Action().interactable());
    EXPECT_NE(Get<Engine::UI::Image>("Action").sprite(), inactive);
    EXPECT_EQ(view.currentChosenButton(), &Get<VoteButton>("Sirin"));

    // The click runs the whole _applyVote list: ApplyVote on the view, then Count on the Applied
    // object.
    ASSERT_TRUE(Action().Click());
    EXPECT_EQ(Counted("Applied"), 1);
    EXPECT_EQ(done.count(), 1u);
    // The stored word is the current translation of _chosenKey, here "sirin", and neither the key
    // "test/sirin_key" nor the header "Sirin".
    EXPECT_EQ(PromoModel().voteCharacter(), "sirin");
    // The term "{0} ({1}) has your vote" takes the header as {0} and the stored word as {1}.
    EXPECT_EQ(Shown("Voted"), "Sirin (sirin) has your vote");
    EXPECT_EQ(Shown("Action/Caption"), "Close");
    EXPECT_FALSE(Get<Engine::UI::Button>("Alkonost").interactable());
    EXPECT_FALSE(Get<Engine::UI::Button>("Sirin").interactable());
    // Once a vote exists the same button runs the _closeVote list, so Closed rises while Applied
    // and the event count stay at 1.
    ASSERT_TRUE(Action().Click());
    EXPECT_EQ(Counted("Applied"), 1) << "the action now only closes";
    EXPECT_EQ(Counted("Closed"), 1);
    EXPECT_EQ(done.count(), 1u);

    // Hiding the view drops the choice on screen but not the stored vote.
    root->SetActive(false);
    EXPECT_FALSE(Active("Alkonost/Dim")) << "every button back to the chosen look";
    EXPECT_EQ(view.currentChosenButton(), nullptr);
    // Showing it again finds the choice by comparing the stored "sirin" with each button's
    // translated word. This happens within the call, as no tick follows.
    root->SetActive(true);
    EXPECT_TRUE(Active("Alkonost/Dim"));
    EXPECT_FALSE(Active("Sirin/Dim"));
    EXPECT_EQ(view.currentChosenButton(), &Get<VoteButton>("Sirin"));
    EXPECT_EQ(Shown("Voted"), "Sirin (sirin) has your vote");
}

TEST_F(GlimwickVoteTest, AfterAChangeOfLanguageNoButtonMatchesTheStoredVoteAndTheActionOnlyCloses) {
    // The vote was stored in English, while in Russian the same key reads "сирин". Vote and
    // language are both set before Open, because the match is made while the view opens.
    PromoModel().SetVotedCharacter("sirin");
    Engine::Localization::LocalizationManager::SetCurrentLanguage("Russian");
    Open();
    auto& view = Get<GlimwickVoteView>("");
    EXPECT_EQ(view.currentChosenButton(), nullptr);
    // With no match both buttons look unchosen, yet both are locked: the lock depends on a vote
    // being stored and not on finding its button.
    EXPECT_TRUE(Active("Alkonost/Dim"));
    EXPECT_TRUE(Active("Sirin/Dim"));
    EXPECT_FALSE(Get<Engine::UI::Button>("Alkonost").interactable());
    EXPECT_FALSE(Get<Engine::UI::Button>("Sirin").interactable());
    // The action button still answers, but goes straight to the closing list, so the old vote is
    // neither sent again nor overwritten.
    ASSERT_TRUE(Action().Click());
    EXPECT_EQ(Counted("Applied"), 0);
    EXPECT_EQ(Counted("Closed"), 1);
    EXPECT_EQ(PromoModel().voteCharacter(), "sirin");
}

// The video over the sample clip (3 s), its skip control and the bus.
constexpr std::string_view VideoText = R"({"objects": [{"name": "Video", "components": [{"type": "EventBusComponent"},
   {"type": "VideoPlayer", "id": 2, "fields": {"clip": {"asset": "Video/Intro"}, "playOnAwake": false}},
   {"type": "GlimwickVideoView", "fields": {"_videoPlayer": {"ref": 2}, "_skipGroup": {"ref": 3},
    "_skipButton": {"ref": 4}, "_fillIndicatorSkip": {"ref": 5}}}],
 "children": [{"name": "Skip", "components": [{"type": "CanvasGroup", "id": 3}, {"type": "Button", "id": 4}],
   "children": [{"name": "Ring", "components": [{"type": "Image", "id": 5}]}]}]}]})";

// Opens the video view and starts listening for its event before the first tick, so that nothing
// sent from then on is missed.
class GlimwickVideoTest : public GlimwickViewTest {
protected:
    GlimwickVideoTest() {
        Make(VideoText);
        view = &Get<GlimwickVideoView>("");
        watched = std::make_unique<Heard<VideoWatchedEvent>>(*bus, GlimwickVideoView::VideoWatched);
        scenario.Tick();
    }
    float Fill() const { return Get<Engine::UI::Image>("Skip/Ring").fillAmount(); }
    float Alpha() const { return Get<Engine::UI::CanvasGroup>("Skip").alpha(); }
    // Locked means the skip button cannot be used, which is separate from it being faded out.
    bool SkipLocked() const { return !Get<Engine::UI::Button>("Skip").interactable(); }

    GlimwickVideoView* view = nullptr;
    std::unique_ptr<Heard<VideoWatchedEvent>> watched;
};

TEST_F(GlimwickVideoTest, AFullHoldFromEmptyLastsFiveSecondsAndCountsAsWatching) {
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    view->OnSkipButtonDown();
    // Seven ticks, just past the 0.3 s fade.
    Seconds(0.35);
    EXPECT_NEAR(Alpha(), 1.0f, 0.01f) << "the control fades in within 0.3 s";
    // The hold is now 4.85 s, still short of five.
    Seconds(4.5);
    EXPECT_EQ(watched->count(), 0u);
    // At 5.1 s the ring is full: the event goes out once and the skip control locks.
    Seconds(0.25);
    EXPECT_EQ(watched->count(), 1u);
    EXPECT_TRUE(SkipLocked());
    Seconds(0.4);
    EXPECT_NEAR(Alpha(), 0.0f, 0.01f);

    view->OnSkipButtonDown();
    // Longer than a full hold, so a control that still answered would send a second event.
    Seconds(6.0);
    EXPECT_EQ(watched->count(), 1u) << "the skip control no longer answers";
}

TEST_F(GlimwickVideoTest, ReleasingEmptiesTheRingAtHalfASecondAndThenFadesTheControl) {
    view->OnSkipButtonDown();
    // The ring fills by 1 / 5 each second, so 3 s give 0.6.
    Seconds(3.0);
    EXPECT_NEAR(Fill(), 0.6f, 0.02f);
    view->OnSkipButtonUp();
    // Emptying is faster than filling: one second takes off 0.5 and leaves 0.1 of the 0.6.
    Seconds(1.0);
    EXPECT_NEAR(Fill(), 0.1f, 0.02f);
    EXPECT_NEAR(Alpha(), 1.0f, 0.01f) << "still shown while the ring empties";
    // The last 0.1 needs 0.2 s; only after that does the control begin to fade.
    Seconds(0.3);
    EXPECT_NEAR(Fill(), 0.0f, 0.001f);
    Seconds(0.4);
    EXPECT_NEAR(Alpha(), 0.0f, 0.01f);
    EXPECT_EQ(watched->count(), 0u);
    // A hold given up early must leave the control usable for another try.
    EXPECT_FALSE(SkipLocked());
}

TEST_F(GlimwickVideoTest, TheClipsEndCountsAsWatchingEachTimeItIsReached) {
    view->PlayVideo();
    // Stops just before the end of the 3 s clip; the next 0.5 s carry playback past it.
    Seconds(2.8);
    EXPECT_EQ(watched->count(), 0u);
    Seconds(0.5);
    EXPECT_EQ(watched->count(), 1u);
    EXPECT_TRUE(SkipLocked());
    // Playing again starts the clip over, and its end sends a second event even though the skip
    // control is already locked.
    view->PlayVideo();
    Seconds(3.5);
    EXPECT_EQ(watched->count(), 2u);
}

} // namespace
} // namespace Metagame::Offers::Testing
