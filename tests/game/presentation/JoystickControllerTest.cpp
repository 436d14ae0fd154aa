/*
 * Feeds a JoystickController made-up touches frame by frame, then checks the moves it sends, where
 * its centre and knob stand, and whether it is visible. StickScene builds one stick from the JSON
 * template in a world of its own, and its listener collects the moves; Step hands over one frame
 * of touches and ticks the world. The table test builds a fresh scene for each row, while the
 * TEST_F cases inherit one scene per test. The time scale is engine-wide state, so the scene
 * resets it when it is built.
 */
#include "game/presentation/JoystickController.h"
#include "game/presentation/Registration.h"

#include "tests/common/TestWorld.h"
#include "tests/game/presentation/HudTemplates.h"

#include "platform/engine/Time.h"
#include "platform/ui/Input.h"
#include "platform/ui/UILineRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace UI {
namespace {

using Engine::Vector2;
using Engine::UI::Touch;

// A stick resting at (1000, 500): full deflection at 200, taken within 600, strength 0.8 × deflection.
constexpr const char* StickTemplate = R"({"objects": [{"name": "Joystick", "id": 1,
    "transform": {"localPosition": [1000, 500]},
    "components": [
      {"type": "EventTrigger", "id": 2},
      {"type": "JoystickController", "fields": {
        "_canvasGroup": {"ref": 3}, "_marker": {"ref": 4}, "_eventTrigger": {"ref": 2}, "_lineRenderer": {"ref": 5},
        "_sensitivityCurve": {"keys": [{"time": 0, "value": 0, "inTangent": 0.8, "outTangent": 0.8},
                                       {"time": 1, "value": 0.8, "inTangent": 0.8, "outTangent": 0.8}]}}}],
    "children": [
      {"name": "Visible", "components": [{"type": "CanvasGroup"}, {"type": "BaseWindow", "id": 3}]},
      {"name": "Knob", "id": 4},
      {"name": "Line", "components": [{"type": "UILineRenderer", "id": 5}]}]}]})";

// One tick of input for Step. An empty Frame is a tick with no finger down, which is how a table
// row lifts the finger.
struct Frame {
    std::vector<Vector2> touches;
    // The second finger's touches are given with finger id 1.
    std::vector<Vector2> otherFinger = {};
};

// A stick in a world of its own, and the moves it sent.
class StickScene {
public:
    // The time scale goes back to 1 because an earlier table row may have left it at 0. The
    // listener captures this, so a scene must stay where it was built and not be copied or moved.
    // The cast is to a reference: an event that is not an AxisEventData throws std::bad_cast and
    // fails the test instead of being skipped.
    StickScene() {
        Game::Presentation::RegisterTypes();
        Engine::Time::SetTimeScale(1.0);
        root = Halvo::Testing::Hud::Place(StickTemplate);
        joystick = Halvo::Testing::Hud::Find<JoystickController>(root, nullptr);
        joystick->AddEvent([this](const Engine::UI::BaseEventData& data) {
            moves.push_back(dynamic_cast<const Engine::UI::AxisEventData&>(data).moveVector);
        });
    }

    // Touches are reported as Moved even on the frame that takes the stick, so taking it needs no
    // earlier phase here. Both fingers go into one list, told apart by their ids 0 and 1.
    void Step(const Frame& frame) {
        std::vector<Touch> touches;
        for (Vector2 at : frame.touches)
            touches.push_back(Touch{0, at, {}, Engine::UI::TouchPhase::Moved});
        for (Vector2 at : frame.otherFinger)
            touches.push_back(Touch{1, at, {}, Engine::UI::TouchPhase::Moved});
        Engine::UI::Input::SetTouches(touches);
        world.Tick();
    }
    // The stick's whole object moves to the point where it is taken, so the root's position is the
    // current centre: (1000, 500) at rest, (1500, 500) once a touch has taken it there.
    Vector2 centre() const {
        const auto at = root->transform().position();
        return {at.x, at.y};
    }
    // A world position rather than a local one, so it compares directly with touch points and with
    // At().
    Vector2 knob() const {
        const auto at = root->transform().Find("Knob")->position();
        return {at.x, at.y};
    }
    bool shown() const {
        return Halvo::Testing::Hud::Find<Metagame::Windows::MainWindow::BaseWindow>(root, "Visible")->IsOpenedSelf();
    }

    // Members are built in this order and before the constructor body runs, so the world already
    // exists when the body places the stick.
    Halvo::Testing::TestWorld world;
    // Borrowed from the scene; nothing here deletes it or the joystick.
    Engine::SceneObject* root = nullptr;
    JoystickController* joystick = nullptr;
    // Kept in sending order. Tests clear it to leave out the moves of their set-up steps.
    std::vector<Vector2> moves;
};

// For tests that need one scene. The table uses another suite name because googletest does not let
// TEST and TEST_F share a suite.
class JoystickControllerTest : public ::testing::Test, public StickScene {};

// Compares per axis. Near 1500 neighbouring floats lie about 0.0001 apart, so 0.001 absorbs the
// rounding of At() and still catches a real offset.
void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// A point given from the taken centre (1500, 500), not from the resting place, with angles running
// from right towards up. At(90, 100) is (1500, 600); At(-80, 150) is about (1526, 352).
Vector2 At(float degrees, float length) {
    const float radians = degrees * 3.14159265f / 180.0f;
    return {1500.0f + std::cos(radians) * length, 500.0f + std::sin(radians) * length};
}

// The set-up order matters: the stick is taken while nothing is blocked and the clock runs, and
// the row's block and time scale are applied afterwards. Rows with a block or a stopped clock
// therefore test a stick that is already held.
TEST(JoystickControllerTable, TouchesMoveTheStickAsTheBlockTypeAndTheClockAllow) {
    struct Case {
        const char* name;
        JoystickBlockType block;
        bool tutorial;
        // The frames after a first one that takes the stick at (1500, 500) (none for a stick left free).
        bool take;
        std::vector<Frame> frames;
        // Applied after the take, so 0 freezes a held stick rather than preventing the take.
        double timeScale;
        // The last move sent, none when the frames sent nothing.
        std::optional<Vector2> move;
        bool held;
        Vector2 centre;
        // Left empty where the row makes no claim about the knob; the check is then skipped.
        std::optional<Vector2> knob;
        bool shown;
    };
    // The curve is a straight line of slope 0.8. A finger 100 away gives 100 / 200 = 0.5 and a
    // move of 0.4; 350 away is cut to 200 and gives 0.8; 150 away gives 0.75 and 0.6. Snapping
    // turns the move but keeps its length: 30 degrees off still sends 0.4, not the 0.35 of a
    // projection, while the knob stays under the finger.
    const Case cases[] = {
        {"a touch 500 away takes a free stick there",
         JoystickBlockType::NONE,
         false,
         false,
         {{{{1500, 500}}}},
         1.0,
         Vector2{0, 0},
         true,
         {1500, 500},
         Vector2{1500, 500},
         true},
        {"a touch 700 away leaves it free",
         JoystickBlockType::NONE,
         false,
         false,
         {{{{1700, 500}}}},
         1.0,
         std::nullopt,
         false,
         {1000, 500},
         std::nullopt,
         false},
        {"half way: the curve at 0.5",
         JoystickBlockType::NONE,
         false,
         true,
         {{{At(90, 100)}}},
         1.0,
         Vector2{0, 0.4f},
         true,
         {1500, 500},
         At(90, 100),
         true},
        {"past the rim: the knob on the rim, the curve at 1",
         JoystickBlockType::NONE,
         false,
         true,
         {{{At(0, 350)}}},
         1.0,
         Vector2{0.8f, 0},
         true,
         {1500, 500},
         At(0, 200),
         true},
        {"a second finger outside the bounds is ignored",
         JoystickBlockType::NONE,
         false,
         true,
         {{{At(0, 100)}, {{2300, 500}}}},
         1.0,
         Vector2{0.4f, 0},
         true,
         {1500, 500},
         At(0, 100),
         true},
        {"30 degrees off the one open side: snapped onto it",
         JoystickBlockType::AllExceptRight,
         false,
         true,
         {{{At(30, 100)}}},
         1.0,
         Vector2{0.4f, 0},
         true,
         {1500, 500},
         At(30, 100),
         true},
        {"70 degrees off: hidden, nothing sent, still held",
         JoystickBlockType::AllExceptRight,
         false,
         true,
         {{{At(70, 100)}}},
         1.0,
         std::nullopt,
         true,
         {1500, 500},
         std::nullopt,
         false},
        {"hardly off the centre under a block: blocked",
         JoystickBlockType::AllExceptUp,
         false,
         true,
         {{{At(90, 0.05f)}}},
         1.0,
         std::nullopt,
         true,
         {1500, 500},
         std::nullopt,
         false},
        {"down allowed, a finger going down",
         JoystickBlockType::AllExceptDown,
         false,
         true,
         {{{At(-80, 150)}}},
         1.0,
         Vector2{0, -0.6f},
         true,
         {1500, 500},
         At(-80, 150),
         true},
        {"the stopped clock freezes it",
         JoystickBlockType::NONE,
         false,
         true,
         {{{At(0, 100)}}},
         0.0,
         std::nullopt,
         true,
         {1500, 500},
         Vector2{1500, 500},
         true},
        {"in tutorial mode it works on the stopped clock",
         JoystickBlockType::NONE,
         true,
         true,
         {{{At(0, 100)}}},
         0.0,
         Vector2{0.4f, 0},
         true,
         {1500, 500},
         At(0, 100),
         true},
        {"the finger lifted: back to rest with a zero move",
         JoystickBlockType::NONE,
         false,
         true,
         {{{At(0, 100)}}, {}},
         1.0,
         Vector2{0, 0},
         false,
         {1000, 500},
         Vector2{1000, 500},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StickScene test;
        test.joystick->SetTutorialMode(c.tutorial);
        // Must run before EnableInput.
        if (c.take)
            test.Step({{{1500, 500}}});
        test.joystick->EnableInput(c.block);
        Engine::Time::SetTimeScale(c.timeScale);
        // Drops the zero move of the take and whatever EnableInput sent, so that the checks see
        // just the row's own frames.
        test.moves.clear();
        for (const Frame& frame : c.frames)
            test.Step(frame);
        // An ASSERT because back() on an empty vector is undefined. A failure here ends the whole
        // test, so the later rows do not run.
        ASSERT_EQ(test.moves.empty(), !c.move.has_value());
        if (c.move)
            ExpectNear(test.moves.back(), *c.move, "the last move");
        EXPECT_EQ(test.joystick->IsActivated(), c.held);
        ExpectNear(test.centre(), c.centre, "the centre");
        if (c.knob)
            ExpectNear(test.knob(), *c.knob, "the knob");
        EXPECT_EQ(test.shown(), c.shown);
    }
}

// The finger at 300 leaves the knob on the rim at 200. The line's ends are measured from the
// centre: 187 is 13 short of the knob, and 10 is where the ring ends. Together the two margins
// take 23, so at 20 no length is left to draw.
TEST_F(JoystickControllerTest, TheLineRunsFromTheCentreRingToTheKnobOnlyPastBothRadii) {
    auto* line = Halvo::Testing::Hud::Find<Engine::UI::UILineRenderer>(root, "Line");
    Step({{{1500, 500}}});
    Step({{At(0, 300)}});
    EXPECT_TRUE(line->enabled());
    ExpectNear(line->start(), {187, 0}, "the knob end");
    ExpectNear(line->end(), {10, 0}, "the ring end");
    Step({{At(0, 20)}});
    EXPECT_FALSE(line->enabled()) << "20 is inside ring and knob";
}

// The zero move must come from EnableInput itself, since no frame runs between the call and the
// size check.
TEST_F(JoystickControllerTest, BlockingAllLetsGoWithAZeroMoveAndKeepsItHidden) {
    Step({{{1500, 500}}});
    Step({{At(0, 100)}});
    moves.clear();
    joystick->EnableInput(JoystickBlockType::All);
    ASSERT_EQ(moves.size(), 1u);
    ExpectNear(moves[0], {0, 0}, "the let-go");
    ExpectNear(centre(), {1000, 500}, "back at rest");
    // The finger is still down within reach, yet it must not take the stick again while everything
    // is blocked.
    Step({{At(0, 100)}});
    EXPECT_EQ(moves.size(), 1u);
    EXPECT_FALSE(shown());
    EXPECT_FALSE(joystick->IsActivated());
}

// SetKeyboardStick sends its move at once, without a tick. A full key press counts as deflection
// 1, which the curve turns into 0.8.
TEST_F(JoystickControllerTest, TheKeyboardStickDeflectsFullyUnderTheSameBlocks) {
    joystick->SetKeyboardStick({1, 0});
    ASSERT_FALSE(moves.empty());
    ExpectNear(moves.back(), {0.8f, 0}, "right");
    joystick->EnableInput(JoystickBlockType::AllExceptUp);
    joystick->SetKeyboardStick({1, 0});
    // Reads just the last move, so it holds whether EnableInput or the key sent the zero.
    ExpectNear(moves.back(), {0, 0}, "right is blocked");
    // 45 degrees off the open side still snaps, and the full length 0.8 is kept.
    joystick->SetKeyboardStick({0.7071f, 0.7071f});
    ExpectNear(moves.back(), {0, 0.8f}, "up-right is snapped up");
    const auto sent = moves.size();
    Step({});
    Step({});
    EXPECT_EQ(moves.size(), sent) << "a held key is not let go by a frame without touches";
    joystick->SetKeyboardStick({0, 0});
    ExpectNear(moves.back(), {0, 0}, "let go");
}

} // namespace
} // namespace UI
