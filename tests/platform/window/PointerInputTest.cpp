/*
 * Feeds hand-made SDL events to PointerInput over a small canvas and checks the touches, clicks,
 * drags and scrolling that come out. Pump brackets a batch of events with Begin and End, after
 * which Input holds the touches that Touches prints as text. Button listeners count into the
 * fixture's clicks array, where index 0 is the plain button and 1 to 3 are the scroll items.
 * Pointer state carries over from one pump to the next, so the order of pumps within a test
 * matters.
 */
#include "platform/window/PointerInput.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/ScrollRect.h"
#include "tests/common/TestWorld.h"
#include "tests/platform/window/WindowTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::SceneObject;
using Engine::Vector2;
using Engine::UI::Input;
using Engine::Window::PointerInput;

namespace {

constexpr int Width = 320, Height = 180;

// SDL events as the window hands them on: mouse rows from the top, fingers normalised.
SDL_Event Mouse(Uint32 type, int x, int yUp, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.which = which;
        event.motion.x = x;
        // Tests speak in points counted from the bottom while SDL counts rows from the top, so a y
        // of 150 is sent as row 30 and is expected back as 150.
        event.motion.y = Height - yUp;
    } else {
        event.button.which = which;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = Height - yUp;
    }
    return event;
}
SDL_Event Down(int x, int y) {
    return Mouse(SDL_MOUSEBUTTONDOWN, x, y);
}
SDL_Event Up(int x, int y) {
    return Mouse(SDL_MOUSEBUTTONUP, x, y);
}
SDL_Event MoveTo(int x, int y) {
    return Mouse(SDL_MOUSEMOTION, x, y);
}
// Positions are fractions of the window with y from the top: (0.25, 0.75) on 320 x 180 is expected
// as the touch (80, 45), since 0.25 * 320 = 80 and (1 - 0.75) * 180 = 45.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float yFromTop) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = yFromTop;
    return event;
}
SDL_Event Wheel(float y) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.preciseY = y;
    // SDL carries the wheel amount twice, as a float and as whole steps. Both are filled so the
    // two agree for the whole amounts used here; a fraction would be cut off in this one.
    event.wheel.y = static_cast<Sint32>(y);
    return event;
}

// Joins the current touches as "id:phase@x,y" in the order Input lists them, so the expected
// strings also pin that order. The phase value indexes the name table, which therefore has to
// follow the order of the enum.
std::string Touches() {
    static const char* phases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    std::string text;
    for (const auto& touch : Input::touches())
        text += (text.empty() ? "" : " ") + std::to_string(touch.fingerId) + ":" +
                phases[static_cast<int>(touch.phase)] + "@" + std::to_string(int(touch.position.x)) + "," +
                std::to_string(int(touch.position.y));
    return text;
}

// A 320 x 180 canvas: a button at (10, 10) 100 x 40 with a cover over its right part (60..110), and a 100 x 60
// scroll view at (150, 50) over a column of three 50 tall item buttons, the first at the view's top.
class PointerInputTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::SetSize(Width, Height);
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        button = AddButton(canvas, "Button", {10, 10}, {100, 40}, clicks[0]);
        // The cover is created after the button under the same parent and so lies over it. It is
        // an image without a click listener: a tap it catches raises no counter.
        cover = Place(canvas, "Cover", {60, 10}, {50, 40})->sceneObject().AddComponent<Engine::UI::Image>();

        auto* view = Place(canvas, "Scroll", {150, 50}, {100, 60});
        scroll = view->sceneObject().AddComponent<Engine::UI::ScrollRect>();
        view->sceneObject().AddComponent<Engine::UI::Image>();
        content = SceneObject::Create("Content", &view->sceneObject())->AddComponent<Engine::UI::RectTransform>();
        // The content hangs from the view's top edge and takes its width from the view, so the
        // size delta only adds height: 150 points in a view 60 high leave 90 to scroll.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 150});
        content->SetAnchoredPosition({0, 0});
        for (int i = 0; i < 3; ++i) {
            auto* item = AddButton(&content->sceneObject(), "Item" + std::to_string(i), {0, 0}, {0, 50}, clicks[1 + i]);
            item->rectTransform().SetAnchors({0, 1}, {1, 1});
            item->rectTransform().SetPivot({0.5f, 1});
            item->rectTransform().SetSizeDelta({0, 50});
            // Each item starts 50 points lower than the one before. With the view at y 50 to 110,
            // item 0 covers 60 to 110, item 1 covers 10 to 60 and shows only its top 10 points,
            // and item 2 lies wholly below the view.
            item->rectTransform().SetAnchoredPosition({0, -50.0f * i});
        }
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->SetScrollSensitivity(10);
    }

    static Engine::UI::RectTransform* Place(SceneObject* parent, const std::string& name, Vector2 at, Vector2 size) {
        auto* rect = SceneObject::Create(name, parent)->AddComponent<Engine::UI::RectTransform>();
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(at);
        return rect;
    }
    static Engine::UI::Button* AddButton(SceneObject* parent, const std::string& name, Vector2 at, Vector2 size,
                                         int& clicked) {
        auto& object = Place(parent, name, at, size)->sceneObject();
        object.AddComponent<Engine::UI::Image>();
        auto* button = object.AddComponent<Engine::UI::Button>();
        // The listener holds a reference to the counter, not a copy, so the int passed in has to
        // live as long as the button can be clicked.
        button->onClick().AddListener([&clicked] { ++clicked; });
        return button;
    }

    // One pump of the window: the events, then the touches for the next frame.
    void Pump(const std::vector<SDL_Event>& events) {
        // An empty batch still goes through Begin and End. That is how a held pointer becomes
        // Stationary and an ended one leaves the list.
        input.Begin({Width, Height});
        for (const SDL_Event& event : events)
            input.Handle(event);
        input.End();
    }
    std::vector<int> Clicks() { return {clicks[0], clicks[1], clicks[2], clicks[3]}; }

    Halvo::Testing::TestWorld world;
    Halvo::Testing::ScreenSizeScope screen;
    PointerInput input;
    SceneObject* canvas = nullptr;
    Engine::UI::Button* button = nullptr;
    Engine::UI::Image* cover = nullptr;
    Engine::UI::ScrollRect* scroll = nullptr;
    Engine::UI::RectTransform* content = nullptr;
    int clicks[4] = {};
};

TEST_F(PointerInputTest, MouseAndFingersBecomeTouchesForTheNextFrame) {
    const SDL_FingerID a = 7001, b = 7002, c = 7003;
    // The rows run in sequence on one PointerInput, each starting from what the row before left.
    // Several events of one pointer in a pump fold into one touch: two moves give the last
    // position, and a press with its release gives only Ended. The mouse is 0 and fingers take
    // small numbers from 1, whatever id SDL gave them; the third finger gets the 1 that the first
    // gave up, yet is listed after the finger still down.
    const struct {
        std::vector<SDL_Event> events;
        std::string touches;
    } pumps[] = {
        {{Down(250, 150)}, "0:Began@250,150"},
        {{MoveTo(260, 150), MoveTo(262, 151)}, "0:Moved@262,151"},
        {{}, "0:Stationary@262,151"},
        {{Up(262, 151)}, "0:Ended@262,151"},
        {{}, ""},
        {{Down(5, 170), Up(6, 170)}, "0:Ended@6,170"},
        {{Finger(SDL_FINGERDOWN, a, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, b, 0.25f, 0.75f)},
         "1:Began@160,90 2:Began@80,45"},
        // A mouse press SDL makes up from a touch is not a second pointer.
        {{Finger(SDL_FINGERUP, a, 0.5f, 0.5f), Mouse(SDL_MOUSEBUTTONDOWN, 160, 90, SDL_TOUCH_MOUSEID)},
         "1:Ended@160,90 2:Stationary@80,45"},
        {{Finger(SDL_FINGERDOWN, c, 1.0f, 0.0f), Finger(SDL_FINGERMOTION, b, 0.5f, 0.75f)},
         "2:Moved@160,45 1:Began@320,180"},
    };
    for (const auto& pump : pumps) {
        Pump(pump.events);
        EXPECT_EQ(Touches(), pump.touches);
    }
    // The last real mouse event was the release at (6, 170). Neither the fingers nor the press SDL
    // made up at (160, 90) may move the mouse position.
    EXPECT_EQ(Input::mousePosition(), (Vector2{6, 170}));
    EXPECT_FALSE(Input::GetMouseButton(0));
    Pump({Down(40, 40)});
    EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST_F(PointerInputTest, AClickReachesTheTopmostTargetUnderThePressAndRelease) {
    const struct {
        const char* what;
        Vector2 press;
        Vector2 release;
        std::vector<int> clicks;
    } cases[] = {
        {"a tap on the button", {30, 30}, {31, 29}, {1, 0, 0, 0}},
        {"released off the button", {30, 30}, {30, 100}, {0, 0, 0, 0}},
        {"a tap on the cover over the button", {80, 30}, {80, 30}, {0, 0, 0, 0}},
        {"a tap on the first item", {200, 100}, {200, 100}, {0, 1, 0, 0}},
        {"a tap on the second item's part the view clips", {200, 40}, {200, 40}, {0, 0, 0, 0}},
        {"a tap on nothing", {300, 170}, {300, 170}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        // The counters are cleared for each case, so the expected numbers are those of one tap and
        // not a running total.
        std::fill(std::begin(clicks), std::end(clicks), 0);
        Pump({Down(int(c.press.x), int(c.press.y))});
        // The release comes in a later pump than the press and after a move, so the target under
        // the release can differ from the one pressed.
        Pump({MoveTo(int(c.release.x), int(c.release.y)), Up(int(c.release.x), int(c.release.y))});
        EXPECT_EQ(Clicks(), c.clicks) << c.what;
    }
    cover->SetRaycastTarget(false);
    // The last case cleared the counters and hit nothing, so the 1 expected below comes from this
    // tap alone. Press and release in a single pump must click as well.
    Pump({Down(80, 30), Up(80, 30)});
    EXPECT_EQ(clicks[0], 1) << "a cover that is no raycast target lets the tap through";
}

TEST_F(PointerInputTest, ADragPastTheThresholdScrollsTheViewInsteadOfClicking) {
    Pump({Down(200, 70)});
    Pump({MoveTo(200, 75)});
    EXPECT_FALSE(scroll->dragging()) << "below the drag threshold";
    // The first move here is 20 points from the press and starts the drag; the second goes 10
    // further. Only those 10 reach the content: measured from the press the shift would be 30.
    Pump({MoveTo(200, 90), MoveTo(200, 100)});
    EXPECT_TRUE(scroll->dragging());
    Pump({Up(200, 100)});
    EXPECT_FALSE(scroll->dragging());
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 10) << "the content follows the pointer from where the drag began";
    EXPECT_EQ(Clicks(), (std::vector<int>{0, 0, 0, 0})) << "a drag clicks nothing";

    // The content now sits 10 points higher, so item 0 covers y 70 to 120 and the press at 90
    // still lands on it. Four points of movement stay under the threshold.
    Pump({Down(200, 90), MoveTo(200, 94), Up(200, 94)});
    EXPECT_EQ(clicks[1], 1) << "a press that hardly moves still clicks";
}

TEST_F(PointerInputTest, TheWheelScrollsWhatIsUnderTheMouse) {
    // The built wheel event has no position of its own, so a move has to come first to say what
    // the mouse is over.
    Pump({MoveTo(30, 30), Wheel(-1)});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0) << "the button does not scroll";
    Pump({MoveTo(200, 80), Wheel(-1)});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 10) << "wheel down shows what lies below, by the sensitivity";
}

TEST_F(PointerInputTest, LosingFocusCancelsPressesWithoutClicking) {
    Pump({Down(30, 30)});
    // CancelAll takes the place of events in the batch, so the bracket is written out here instead
    // of going through Pump.
    input.Begin({Width, Height});
    input.CancelAll();
    input.End();
    EXPECT_EQ(Touches(), "0:Canceled@30,30");
    // The button may still come up after the focus is lost. The press is forgotten by then, so
    // this release must give neither a touch nor a click.
    Pump({Up(30, 30)});
    EXPECT_EQ(clicks[0], 0);
    EXPECT_EQ(Touches(), "");
}

} // namespace
