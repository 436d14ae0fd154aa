/*
 * Drives a button that cycles through the icons of the current offers, opens the one on show when
 * tapped and hides when no icon is left. The fixture builds the scene objects by hand, passes them
 * in through Setup with a switch period of 5 seconds, and prepares three offers: A, B and C. Tests
 * call Init to start the cycle, move time on with scenario.Tick and read the offer on show with
 * Current. A separate test at the end covers the list rotation.
 */
#include "tests/metagame/offers/WindowTestSupport.h"

#include "metagame/offers/NewOfferIndicator.h"
#include "metagame/offers/OffersButton.h"
#include "metagame/offers/OffersIconSwitcher.h"
#include "metagame/offers/RollListExtension.h"

#include "platform/engine/SceneObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "tests/common/Scenario.h"
#include "ui/framework/EventRouter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Metagame::Offers::OffersButton;
using Metagame::Offers::RuntimeOffer;
using Metagame::Offers::Testing::OfferSet;

// A left offers button with its icon switcher, new mark and canvas, over offers whose icons are not in any content
// package: they show the default icon, unless the test takes it away.
class OffersButtonTest : public testing::Test {
protected:
    OffersButtonTest() {
        Metagame::Offers::RegisterTypes();
        scenario.Tick();
        object = Engine::SceneObject::Create("OffersButton");
        Engine::SceneObject* iconObject = Engine::SceneObject::Create("Icon", object);
        image = iconObject->AddComponent<Engine::UI::Image>();
        switcher = iconObject->AddComponent<Metagame::Offers::OffersIconSwitcher>();
        switcher->Setup(nullptr, image, nullptr);
        Engine::SceneObject* mark = Engine::SceneObject::Create("New", object);
        markToggle = mark->AddComponent<Engine::UI::Toggle>();
        auto* indicator = mark->AddComponent<Metagame::Offers::NewOfferIndicator>();
        indicator->SetIndicator(markToggle);
        uiButton = object->AddComponent<Engine::UI::Button>();
        canvas = object->AddComponent<Engine::UI::Canvas>();
        button = object->AddComponent<OffersButton>();
        // Kept as a member, so a test can change one part and call Setup again with the others as
        // they were.
        parts = {.iconSwitcher = switcher,
                 .switchPeriod = 5.0f,
                 .button = uiButton,
                 .newOfferIndicator = indicator,
                 .defaultOfferIcon = Engine::Render::Sprite::Create(nullptr, Engine::Rect{0, 0, 8, 8}),
                 .canvas = canvas};
        button->Setup(parts);
        button->SetClick([this](const std::shared_ptr<RuntimeOffer>& offer) { clicks.push_back(offer->model->id()); });
        // The offers are just prepared here. Each test passes them to Init itself and can change
        // them first, as the test of the new mark does.
        for (const char* id : {"A", "B", "C"})
            set.Add(id, "TestOfferPage", std::string("icon_") + id);
    }

    // An empty string stands for no icon on show, which differs from the three ids.
    std::string Current() const {
        return button->currentIcon() ? button->currentIcon()->runtimeOffer->model->id() : "";
    }
    // The offers on show over `seconds` of scaled time, one sample in the middle of each second from now.
    std::vector<std::string> ShownOver(int seconds) {
        std::vector<std::string> shown;
        // Five steps of 0.1 lead to 0.5 seconds and each sample is ten steps after the last, so
        // samples fall at 0.5, 1.5 and so on. That keeps them half a second away from the switches
        // at 5, 10 and 15, where rounding could decide the outcome.
        scenario.Tick(0.1, 5);
        for (int i = 0; i < seconds; ++i) {
            shown.push_back(Current());
            scenario.Tick(0.1, 10);
        }
        return shown;
    }

    Halvo::Testing::Scenario scenario;
    Engine::SceneObject* object = nullptr;
    Engine::UI::Image* image = nullptr;
    Metagame::Offers::OffersIconSwitcher* switcher = nullptr;
    Engine::UI::Toggle* markToggle = nullptr;
    Engine::UI::Button* uiButton = nullptr;
    Engine::UI::Canvas* canvas = nullptr;
    OffersButton* button = nullptr;
    OffersButton::Parts parts;
    OfferSet set;
    std::vector<std::string> clicks;
};

TEST_F(OffersButtonTest, EachOfThreeOffersIsShownForItsPeriodInListOrderThenTheCycleStartsOver) {
    button->Init(set.offers);
    EXPECT_TRUE(object->activeSelf());
    std::vector<std::string> expected;
    // Twenty samples, from 0.5 to 19.5 seconds, give five for each of the three offers and five
    // more for A in the second round.
    for (const char* id : {"A", "B", "C", "A"})
        expected.insert(expected.end(), 5, id);
    EXPECT_EQ(ShownOver(20), expected);
    EXPECT_EQ(switcher->replaceSprite(), parts.defaultOfferIcon) << "an icon missing from the package: the default";
}

TEST_F(OffersButtonTest, ASecondInitKeepsOneClickBindingAndOneCycle) {
    button->Init(set.offers);
    // Stops 1.2 seconds into A's period. A cycle that survived the second Init would switch 3.8
    // seconds after it, and the sample at 4.5 seconds would then already show B.
    scenario.Tick(0.1, 12);
    button->Init(set.offers);
    EXPECT_EQ(Current(), "A") << "the first icon again, at once";
    uiButton->Click();
    EXPECT_EQ(clicks, (std::vector<std::string>{"A"})) << "one tap, one opening";
    std::vector<std::string> expected(5, "A");
    expected.insert(expected.end(), 5, "B");
    EXPECT_EQ(ShownOver(10), expected) << "a second cycle would step twice as often";
}

TEST_F(OffersButtonTest, WithoutAnyIconTheButtonHidesThoughThereAreOffers) {
    parts.defaultOfferIcon = nullptr;
    // The button takes the changed parts through Setup, so this has to run before Init looks for
    // icons.
    button->Setup(parts);
    button->Init(set.offers);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_TRUE(button->offersRing().empty());
    // Calls the handler directly, past the UI button, to show that a click with an empty ring
    // opens nothing.
    button->OnClick();
    EXPECT_TRUE(clicks.empty());
}

TEST_F(OffersButtonTest, TheNewMarkFollowsTheOfferOnShow) {
    // B loses its mark while A still counts as new, so the toggle has to change when the icons
    // switch.
    set.offers[1]->user->isNew = false;
    button->Init(set.offers);
    EXPECT_TRUE(markToggle->isOn());
    // 52 steps of 0.1 make 5.2 seconds, just past the first switch at 5.
    scenario.Tick(0.1, 52);
    EXPECT_EQ(Current(), "B");
    EXPECT_FALSE(markToggle->isOn());
}

TEST_F(OffersButtonTest, RemovingTheNextIconSwitchesAtOnceAndRemovingTheShownOneWaitsForTheNextStep) {
    // The icon on show is rolled to the end, so the ring now stands as B, C, A. Removing B brings
    // up C and leaves A, C; removing C leaves A alone while C is still on show. The next step
    // shows A, and removing that empties the ring.
    button->Init(set.offers);
    button->Remove(set.offers[1]);
    EXPECT_EQ(Current(), "C") << "B was next in the ring: C comes at once";
    button->Remove(set.offers[2]);
    EXPECT_EQ(Current(), "C") << "the icon on show sits at the end of the ring: it stays until the next step";
    uiButton->Click();
    EXPECT_EQ(clicks, (std::vector<std::string>{"C"})) << "a tap in between opens the removed offer";
    scenario.Tick(0.1, 52);
    EXPECT_EQ(Current(), "A");
    button->Remove(set.offers[0]);
    EXPECT_FALSE(object->activeSelf()) << "the ring is empty";
}

TEST_F(OffersButtonTest, ItsCanvasFollowsItsOwnSidePanelOnly) {
    auto left = std::make_shared<UI::EventRouter<UI::LeftPanelVisibleEvent>>();
    auto right = std::make_shared<UI::EventRouter<UI::RightPanelVisibleEvent>>();
    // Passing each router as its listener interface selects the matching overload of Inject.
    button->Inject(std::shared_ptr<UI::IEventListener<UI::LeftPanelVisibleEvent>>(left));
    button->Inject(std::shared_ptr<UI::IEventListener<UI::RightPanelVisibleEvent>>(right));
    right->Send(UI::RightPanelVisibleEvent(false));
    EXPECT_TRUE(canvas->enabled()) << "a left button ignores the right panel";
    left->Send(UI::LeftPanelVisibleEvent(false));
    EXPECT_FALSE(canvas->enabled());
    left->Send(UI::LeftPanelVisibleEvent(true));
    EXPECT_TRUE(canvas->enabled());

    // Until here isLeft had its default, a left button. Setup alone changes the side: both
    // listeners stay injected, and the flag decides which of them moves the canvas.
    parts.isLeft = false;
    button->Setup(parts);
    left->Send(UI::LeftPanelVisibleEvent(false));
    EXPECT_TRUE(canvas->enabled()) << "a right button ignores the left panel";
    right->Send(UI::RightPanelVisibleEvent(false));
    EXPECT_FALSE(canvas->enabled());
}

TEST(RollListExtension, RollFirstMovesTheFirstToTheEndAndGivesNoneForAnEmptyList) {
    std::vector<int> list{1, 2, 3};
    EXPECT_EQ(Metagame::Offers::RollListExtension::RollFirst(list), 1);
    EXPECT_EQ(list, (std::vector<int>{2, 3, 1}));
    // The elements are pointers here, so the answer for an empty list is null, which a caller can
    // test before using it.
    std::vector<std::shared_ptr<int>> empty;
    EXPECT_EQ(Metagame::Offers::RollListExtension::RollFirst(empty), nullptr);
}

} // namespace
