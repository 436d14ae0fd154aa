/*
 * Builds a small window hierarchy and checks which clicks and pointer events get through to the
 * button inside it. One parameterised test changes a single setup per case, through active flags,
 * enabled flags and canvas groups, and compares the outcome of a direct click. The other tests
 * send taps, presses and moves through the event system and watch how events bubble up, how the
 * button's sprite follows its state and in which order trigger entries run. They all share the
 * fixture's click counter, fed by a listener on the button.
 */
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {
std::shared_ptr<Engine::Render::Sprite> NamedSprite(const char* name) {
    auto sprite = Engine::Render::Sprite::Create(nullptr, Engine::Rect{0, 0, 1, 1});
    sprite->SetName(name);
    return sprite;
}
} // namespace

using namespace Engine::UI;
using Engine::SceneObject;

namespace {

// A window as the game builds one: canvas > window (canvas group) > panel (canvas group) > button > label.
class WindowTest : public testing::Test {
public:
    // Works from the top down because each object is created under a parent that must already
    // exist. The members are public so that the case lambdas, which are not part of the fixture,
    // can reach them.
    WindowTest() {
        Engine::Screen::SetSize(1920, 1080);
        canvasObject = SceneObject::Create("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
        window = SceneObject::Create("Window", canvasObject);
        windowGroup = window->AddComponent<CanvasGroup>();
        panel = SceneObject::Create("Panel", window);
        panelGroup = panel->AddComponent<CanvasGroup>();
        buttonObject = SceneObject::Create("Button", panel);
        image = buttonObject->AddComponent<Image>();
        button = buttonObject->AddComponent<Button>();
        button->SetTargetGraphic(image);
        button->onClick().AddListener([this] { ++clicks; });
        label = SceneObject::Create("Label", buttonObject);
    }

    // Member initialisers run before the constructor body, so the world is in place when the body
    // creates its objects.
    Halvo::Testing::TestWorld world;
    SceneObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    SceneObject* window = nullptr;
    CanvasGroup* windowGroup = nullptr;
    SceneObject* panel = nullptr;
    CanvasGroup* panelGroup = nullptr;
    SceneObject* buttonObject = nullptr;
    Image* image = nullptr;
    Button* button = nullptr;
    SceneObject* label = nullptr;
    int clicks = 0;
};

// One row of the table: arrange alters the finished window, and reaches says whether a click
// should then get through.
struct GateCase {
    std::string name;
    std::function<void(WindowTest&)> arrange;
    bool reaches;
    // GoogleTest finds this function by argument lookup and prints the case's name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }
};

class ClickGateTest : public WindowTest, public testing::WithParamInterface<GateCase> {};

TEST_P(ClickGateTest, ClickReachesTheButtonOnlyThroughEveryGate) {
    GetParam().arrange(*this);
    EXPECT_EQ(button->Click(), GetParam().reaches);
    // The count is checked besides the return value, so a click reported as blocked must not have
    // run the listener either.
    EXPECT_EQ(clicks, GetParam().reaches ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Gates, ClickGateTest,
    testing::Values(
        GateCase{"OpenWindow", [](WindowTest&) {}, true},
        GateCase{"ButtonObjectInactive", [](WindowTest& t) { t.buttonObject->SetActive(false); }, false},
        GateCase{"AncestorInactive", [](WindowTest& t) { t.panel->SetActive(false); }, false},
        GateCase{"ButtonNotInteractable", [](WindowTest& t) { t.button->SetInteractable(false); }, false},
        GateCase{"ButtonComponentDisabled", [](WindowTest& t) { t.button->SetEnabled(false); }, false},
        GateCase{"CanvasDisabled", [](WindowTest& t) { t.canvas->SetEnabled(false); }, false},
        GateCase{"WindowGroupBlocksNoRaycasts", [](WindowTest& t) { t.windowGroup->SetBlocksRaycasts(false); }, false},
        GateCase{"WindowGroupNotInteractable", [](WindowTest& t) { t.windowGroup->SetInteractable(false); }, false},
        GateCase{"PanelIgnoresTheClosedWindowsGroup",
                 [](WindowTest& t) {
                     // Either of these flags alone stops the click in the cases above; here the
                     // panel's group cuts itself off from its parents, so neither applies.
                     t.windowGroup->SetInteractable(false);
                     t.windowGroup->SetBlocksRaycasts(false);
                     t.panelGroup->SetIgnoreParentGroups(true);
                 },
                 true},
        GateCase{"IgnoringParentsKeepsItsOwnFlags",
                 [](WindowTest& t) {
                     // Ignoring the parents affects what comes from above; the group's own flag
                     // still stops the click.
                     t.panelGroup->SetIgnoreParentGroups(true);
                     t.panelGroup->SetInteractable(false);
                 },
                 false},
        GateCase{"DisabledGroupDoesNotApply",
                 [](WindowTest& t) {
                     // This flag would stop the click while the group is enabled, so getting
                     // through shows that a disabled group has no say.
                     t.windowGroup->SetBlocksRaycasts(false);
                     t.windowGroup->SetEnabled(false);
                 },
                 true}),
    [](const testing::TestParamInfo<GateCase>& info) { return info.param.name; });

TEST_F(WindowTest, TapOnAChildBubblesToTheButtonAndStopsThere) {
    auto* windowTrigger = window->AddComponent<EventTrigger>();
    int windowClicks = 0;
    // Counts clicks that travel up past the button, which the handler on the button should
    // prevent.
    windowTrigger->AddEntry(EventTriggerType::PointerClick).callback.AddListener([&](BaseEventData&) {
        ++windowClicks;
    });

    // The label was given no component of its own, so the click has to be taken by the button
    // above it.
    EXPECT_TRUE(EventSystem::Tap(*label));
    EXPECT_EQ(clicks, 1);
    // A non-interactable button still takes the click: it does not fall through to what lies behind it.
    button->SetInteractable(false);
    EXPECT_TRUE(EventSystem::Tap(*label));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(windowClicks, 0);

    // The panel has no click handler and the button lies below it, so this click goes up to the
    // window's trigger.
    EXPECT_TRUE(EventSystem::Tap(*panel));
    EXPECT_EQ(windowClicks, 1);
}

TEST_F(WindowTest, SpriteSwapFollowsPressAndGroupsWithinAFrame) {
    auto normal = NamedSprite("normal");
    auto pressed = NamedSprite("pressed");
    auto disabled = NamedSprite("disabled");
    image->SetSprite(normal);
    button->SetTransition(Transition::SpriteSwap);
    SpriteState states;
    states.pressedSprite = pressed;
    states.disabledSprite = disabled;
    button->SetSpriteState(states);

    PointerEventData data;
    // Press and release are sent separately so that the pressed state can be examined in between.
    EventSystem::Execute(*buttonObject, data, &IPointerDownHandler::OnPointerDown);
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Pressed);
    EXPECT_EQ(image->activeSprite(), pressed);
    EventSystem::Execute(*buttonObject, data, &IPointerUpHandler::OnPointerUp);
    EXPECT_EQ(image->activeSprite(), normal);

    // The button itself is not touched: it has to pick up the change from the group two levels up
    // by the end of one tick.
    windowGroup->SetInteractable(false);
    world.Tick();
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Disabled);
    EXPECT_EQ(image->activeSprite(), disabled);
    // The swap changes what is shown, while the assigned sprite stays as it was and can be shown
    // again later.
    EXPECT_EQ(image->sprite(), normal);
}

TEST_F(WindowTest, EventTriggerEntriesFireInOrderWithTheirData) {
    auto* trigger = buttonObject->AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    trigger->AddEntry(EventTriggerType::PointerDown).callback.AddListener([&](BaseEventData& data) {
        // The cast is unchecked and relies on pointer entries being called with pointer data.
        // Converting to int gives "12" rather than "12.000000".
        seen.push_back("down at " + std::to_string(static_cast<int>(static_cast<PointerEventData&>(data).position.x)));
    });
    trigger->AddEntry(EventTriggerType::PointerUp).callback.AddListener([&](BaseEventData&) { seen.push_back("up"); });
    // Added after the release entry on purpose: it must still run on the press, right after the
    // first press entry.
    trigger->AddEntry(EventTriggerType::PointerDown).callback.AddListener([&](BaseEventData&) {
        seen.push_back("second down");
    });
    trigger->AddEntry(EventTriggerType::Move).callback.AddListener([&](BaseEventData& data) {
        // A move carries axis data, so this entry casts to a different type than the press entry
        // does.
        seen.push_back("move " + std::to_string(static_cast<int>(static_cast<AxisEventData&>(data).moveVector.y)));
    });

    EventSystem::Tap(*buttonObject, {12, 0});
    EventSystem::Move(*buttonObject, {0, 1});
    EXPECT_EQ(seen, (std::vector<std::string>{"down at 12", "second down", "up", "move 1"}));
    EXPECT_EQ(clicks, 1);

    seen.clear();
    // With the window's group no longer taking raycasts, the tap must not reach any trigger entry
    // on the button.
    windowGroup->SetBlocksRaycasts(false);
    EventSystem::Tap(*buttonObject);
    EXPECT_TRUE(seen.empty());
}

} // namespace
