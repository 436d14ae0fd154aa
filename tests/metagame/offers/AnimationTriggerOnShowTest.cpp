/*
 * Checks that showing an offer page makes a decoration on it play its animation. The carousel's
 * transition moves the page in, the page's event bus carries the show event, and the trigger
 * component sets its animator going. The fixture builds the page from a template, and the tests
 * count animation frames or send the event by hand.
 */
#include "metagame/offers/AnimationTriggerOnShow.h"

#include "tests/metagame/offers/FormatsTestSupport.h"
#include "tests/metagame/offers/OffersTestSupport.h"
#include "tests/metagame/offers/WindowTestSupport.h"

#include "metagame/offers/OffersSwitcherPage.h"
#include "metagame/offers/OffersTransitionItem.h"
#include "platform/animation/Animator.h"
#include "platform/runtime/Log.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Metagame::Offers::AnimationTriggerOnShow;
using Metagame::Offers::OffersSwitcherPage;
using Metagame::Offers::Testing::TracePage;

// A carousel page with its bus, a decoration that plays the shipped show animation, and a trigger without an
// animator.
class AnimationTriggerOnShowTest : public ::testing::Test {
protected:
    // Frames until the decoration's state is left; how many frames it spent in "Show".
    int FramesInShow() {
        // Runs all 40 frames of 0.05 seconds, two seconds in total, even after the state has been
        // left. That gives the animation time to end, which the Idle check after it relies on.
        int frames = 0;
        for (int i = 0; i < 40; ++i) {
            scenario.Tick(0.05);
            if (animator->GetCurrentAnimatorStateInfo(0).IsName("Show"))
                ++frames;
        }
        return frames;
    }

    Halvo::Testing::Scenario scenario;
    FormatsTesting::ShippedContent content;
    // The test page's type, before the template that names it is read.
    const bool registered = (Metagame::Offers::Testing::RegisterTestPages(), true);
    // Members are built in the order they are declared, so this must stay below the content and
    // the type registration it needs, and above the pointers looked up in it. "Bare" is given no
    // animator on purpose.
    FormatsTesting::PlacedTemplate placed{R"({"objects": [{"name": "Page", "components": [
        {"type": "OffersTest.TracePage", "fields": {"_eventBus": {"ref": 1}}}, {"type": "EventBusComponent", "id": 1}],
        "children": [
            {"name": "Decoration", "components": [
                {"type": "Animator", "id": 2, "fields": {"controller": {"asset": "UI/Offers/OfferPageShowAnimator"}}},
                {"type": "AnimationTriggerOnShow", "fields": {"_animator": {"ref": 2}}}]},
            {"name": "Bare", "components": [{"type": "AnimationTriggerOnShow"}]}]}]})"};
    Engine::Animator* animator = placed.Find<Engine::Animator>("Decoration");
    TracePage* page = placed.Find<TracePage>("");
};

TEST_F(AnimationTriggerOnShowTest, APageShownTwiceByTheCarouselPlaysItsShowAnimationTwice) {
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(placed.Find<AnimationTriggerOnShow>("Decoration")->trigger(), "Show");
    // The offer only points at this row, so the row has to live as long as the carousel that uses
    // the offer.
    Metagame::Offers::OfferModel row = OffersTesting::Row({.id = "Offer"});
    auto offer = std::make_shared<Metagame::Offers::RuntimeOffer>();
    offer->model = &row;
    OffersSwitcherPage carousel(page, offer, nullptr);
    scenario.Tick();
    // Placing the page and building the carousel must not start the animation by themselves.
    EXPECT_EQ(FramesInShow(), 0) << "nothing before the page is shown";
    // The second round shows that the trigger works again after the animator has gone back to
    // Idle.
    for (int shown = 1; shown <= 2; ++shown) {
        carousel.transitionItem()->Next2Current();
        EXPECT_GT(FramesInShow(), 0) << "show " << shown;
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "show " << shown;
    }
}

TEST_F(AnimationTriggerOnShowTest, ATriggerWithoutAnAnimatorIgnoresItsEvents) {
    // Started before the event is sent, so a complaint from the trigger would be counted.
    Runtime::LogCapture log;
    auto* bare = placed.Find<AnimationTriggerOnShow>("Bare");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->animator(), nullptr);
    ASSERT_NE(page->eventBus(), nullptr);
    // Sent straight to the page's bus, with no carousel involved.
    EXPECT_NO_THROW(
        Halvo::Game::Patterns::EventBusExtension::Send(*page->eventBus(), Metagame::Offers::ShowEvent::empty));
    scenario.Tick();
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error) + log.Count(Runtime::LogLevel::Warning), 0u);
}

} // namespace
