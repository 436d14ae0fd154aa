/*
 * Exercises the tutorial's condition checkers one by one: polling, unions, stick, button, key,
 * timer and trigger area. A test places a checker from JSON, feeds it input by calling handlers,
 * pressing keys or moving the clock, and then either asks Check directly or reads how often the
 * finish action ran. That action is bound in PlaceChecker and adds to a counter of the fixture.
 * Polled checkers need frames to fire, whereas the button-with-stick and trigger checkers fire
 * without the tests ticking a frame.
 */
#include "tests/game/tutorial/TutorialTestSupport.h"

#include "game/tutorial/OrderChecker.h"
#include "game/tutorial/PushButtonAndJoystickChecker.h"
#include "game/tutorial/PushButtonRefreshChecker.h"
#include "game/tutorial/StickChecker.h"
#include "game/tutorial/TimerFromPushButtonChecker.h"
#include "game/tutorial/TutorialTriggerChecker.h"
#include "game/tutorial/UnionChecker.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Time.h"
#include "platform/runtime/SystemClock.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Game::Tutorial::Testing {
namespace {

using Runtime::Json;

// A polled condition the test sets; counts how often it is asked.
class ScriptedChecker : public RefreshTutorialChecker {
public:
    bool Check() override {
        ++asked;
        return answer;
    }
    bool answer = false;
    int asked = 0;
};

class TutorialCheckersTest : public TutorialFixture {
protected:
    // Registered before any scene is placed, so that the type name in the JSON can be resolved to
    // this test class.
    TutorialCheckersTest() { Engine::ComponentRegistry::Register<ScriptedChecker>("ScriptedChecker"); }

    // Places one object with the component, runs its first frame (its start) and counts its firings.
    template <class T> T& PlaceChecker(const std::string& type, Json fields = Json::object(), Json children = {}) {
        // A default-constructed Json is null and not an empty array, so omitted children are
        // replaced with an empty array here.
        Engine::SceneObject* object = Place(Object(type, Json::array({Component(type, 1, std::move(fields))}),
                                                   children.is_null() ? Json::array() : std::move(children)));
        T& checker = *object->GetComponent<T>();
        checker.SetFinishAction([this] { ++fired; });
        return checker;
    }
    // An object "Button" (id 50) with a button and an event trigger beside it.
    static Json ButtonObject() {
        // Checkers refer to the button by id 50. The event trigger on the same object lets a test
        // send presses without a real pointer.
        return Json::array({Object("Button", Json::array({Component("Button", 50), Component("EventTrigger", 51)}))});
    }
    // Looks the child up by name, so it works only for checkers placed with ButtonObject; without
    // that child the lookup result could not be dereferenced.
    static Engine::UI::EventTrigger& TriggerOf(const Engine::Component& checker) {
        return *checker.transform().Find("Button")->sceneObject().GetComponent<Engine::UI::EventTrigger>();
    }

    int fired = 0;
};

TEST_F(TutorialCheckersTest, APolledCheckerFiresAtOnceThenEverySecondAndGoesOnCountingWhilePaused) {
    PlaceChecker<OrderChecker>("OrderChecker");
    // Quarter-second frames: the evaluation frame, then four frames counting the second down.
    const std::vector<int> running = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3};
    for (std::size_t frame = 0; frame < running.size(); ++frame) {
        world.Tick(0.25);
        EXPECT_EQ(fired, running[frame]) << "frame " << frame + 1;
    }

    Engine::Time::SetTimeScale(0.0);
    fired = 0;
    // One second is 50 frames of 0.02 s, plus one for the evaluation, so 510 frames hold 510 / 51
    // = 10 cycles. The tolerance of 1 covers where the countdown stood when the pause began.
    world.Tick(0.02, 510);
    EXPECT_NEAR(fired, 10, 1) << "about one evaluation per 50 paused frames";

    // The time scale is global state, so it is put back for the tests that follow.
    Engine::Time::SetTimeScale(1.0);
    fired = 0;
}

TEST_F(TutorialCheckersTest, AUnionAsksItsCheckersInOrderUpToTheDecidingOne) {
    // The asked list has one count per part, and a 0 after the deciding part proves that the union
    // stopped there: OR over false, true, true asks 1, 1, 0. An empty AND holds and an empty OR
    // does not. A type that is neither answers false without asking its parts.
    const struct {
        const char* what;
        TutorialCheckersUnionType type;
        std::vector<bool> answers;
        bool result;
        std::vector<int> asked;
    } cases[] = {
        {"AND of none", TutorialCheckersUnionType::AND, {}, true, {}},
        {"OR of none", TutorialCheckersUnionType::OR, {}, false, {}},
        {"AND of all true", TutorialCheckersUnionType::AND, {true, true}, true, {1, 1}},
        {"AND stops at the first false", TutorialCheckersUnionType::AND, {false, true}, false, {1, 0}},
        {"OR stops at the first true", TutorialCheckersUnionType::OR, {false, true, true}, true, {1, 1, 0}},
        {"OR of all false", TutorialCheckersUnionType::OR, {false, false}, false, {1, 1}},
        {"another value", static_cast<TutorialCheckersUnionType>(2), {true}, false, {0}},
    };
    for (const auto& test : cases) {
        Json children = Json::array();
        Json refs = Json::array();
        for (std::size_t i = 0; i < test.answers.size(); ++i) {
            // Each part is an object of its own with ids from 10 upwards, and the references are
            // listed in the same order, which is the order the union must follow.
            children.push_back(Object("Part" + std::to_string(i),
                                      Json::array({Component("ScriptedChecker", 10 + static_cast<int>(i))})));
            refs.push_back(Ref(10 + static_cast<int>(i)));
        }
        UnionChecker& checker = PlaceChecker<UnionChecker>(
            "UnionChecker", {{"_checkersUnionType", static_cast<int>(test.type)}, {"_checkers", refs}}, children);
        // Pairs answers with parts by position, so it relies on the parts coming back in the order
        // in which they were added as children.
        std::vector<ScriptedChecker*> parts = checker.GetComponentsInChildren<ScriptedChecker>();
        for (std::size_t i = 0; i < parts.size(); ++i)
            parts[i]->answer = test.answers[i];
        // Check is called directly and the loop ticks no frame, so the counts come from the
        // union's questions and not from the parts' own polling.
        EXPECT_EQ(checker.Check(), test.result) << test.what;
        std::vector<int> asked;
        for (const ScriptedChecker* part : parts)
            asked.push_back(part->asked);
        EXPECT_EQ(asked, test.asked) << test.what;
        Engine::Object::Destroy(&checker.sceneObject());
    }
}

TEST_F(TutorialCheckersTest, AUnionsCheckersPollOnlyWhileTheUnionIsEnabled) {
    Json children = Json::array({Object("Part", Json::array({Component("ScriptedChecker", 10)}))});
    UnionChecker& checker =
        PlaceChecker<UnionChecker>("UnionChecker", {{"_checkersUnionType", 1}, {"_checkers", {Ref(10)}}}, children);
    auto* part = checker.GetComponentInChildren<ScriptedChecker>();
    EXPECT_TRUE(part->enabled()) << "enabled with the union as it was placed";
    checker.SetEnabled(false);
    EXPECT_FALSE(part->enabled());
    // The parts are polled checkers themselves and would evaluate on their own if left enabled.
    // Three frames with a count of 0 show that disabling the union silences them too.
    world.Tick(0.02, 3);
    EXPECT_EQ(part->asked, 0);
    checker.SetEnabled(true);
    EXPECT_TRUE(part->enabled());
}

TEST_F(TutorialCheckersTest, TheStickCountsWithinSixtyDegreesOfItsDirectionAndAReleaseClearsIt) {
    // The limit is an angle, not a length. For Right, (0.5, 0.6) lies about 50 degrees off and
    // holds, while (0.4, 0.8) lies about 63 degrees off and fails. For Down, (0.6, -0.7) is about
    // 41 degrees off. A push of 0.3 is long enough, but 1e-6 counts as a released stick even
    // though it points right.
    const struct {
        StickMoveType type;
        Engine::Vector2 move;
        bool holds;
    } moves[] = {
        {StickMoveType::Right, {0.9f, 0.1f}, true},   {StickMoveType::Right, {0.5f, 0.6f}, true},
        {StickMoveType::Right, {0.0f, 0.0f}, false},  {StickMoveType::Right, {0.4f, 0.8f}, false},
        {StickMoveType::Right, {-1.0f, 0.0f}, false}, {StickMoveType::Right, {1e-6f, 0.0f}, false},
        {StickMoveType::Down, {0.0f, -0.3f}, true},   {StickMoveType::Down, {0.6f, -0.7f}, true},
        {StickMoveType::Down, {0.9f, -0.1f}, false},  {StickMoveType::Down, {0.0f, 1.0f}, false},
    };
    // Both checkers live through the whole table, so a false row after a true one also shows that
    // each move replaces the previous answer.
    StickChecker* right = &PlaceChecker<StickChecker>("StickChecker", {{"_moneType", 0}});
    StickChecker* down = &PlaceChecker<StickChecker>("StickChecker", {{"_moneType", 1}});
    for (const auto& move : moves) {
        StickChecker& checker = move.type == StickMoveType::Right ? *right : *down;
        Engine::UI::AxisEventData event;
        event.moveVector = move.move;
        // Here StickMoveType is the checker's handler for a move event; it shares its name with
        // the enum used in the table.
        checker.StickMoveType(event);
        EXPECT_EQ(checker.Check(), move.holds) << move.move.x << ", " << move.move.y;
    }
}

TEST_F(TutorialCheckersTest, EachPushTypeCountsItsOwnPartOfAPress) {
    // DownUp follows the button and holds only while it is pressed. Down stays true from the first
    // press on. Up needs a release that follows a press: the leading "up" does not count, the one
    // after "down" does, and the answer then stays.
    const struct {
        PushCheckType type;
        std::string events;
        std::string holds;
    } cases[] = {
        {PushCheckType::DownUp, "down up down", "T F T"},
        {PushCheckType::Down, "down up", "T T"},
        {PushCheckType::Up, "up down up down", "F F T T"},
    };
    for (const auto& test : cases) {
        auto& checker = PlaceChecker<PushButtonRefreshChecker>(
            "PushButtonRefreshChecker", {{"_button", Ref(50)}, {"_pushCheckType", static_cast<int>(test.type)}},
            ButtonObject());
        // One frame runs first, so that the checker has started before the trigger sends its first
        // event.
        world.Tick();
        Engine::UI::EventTrigger& trigger = TriggerOf(checker);
        std::string holds;
        for (std::size_t at = 0; at < test.events.size(); at = test.events.find(' ', at) + 1) {
            Engine::UI::PointerEventData pointer;
            if (test.events.compare(at, 4, "down") == 0)
                trigger.OnPointerDown(pointer);
            else
                trigger.OnPointerUp(pointer);
            holds += std::string(holds.empty() ? "" : " ") + (checker.Check() ? "T" : "F");
            // After the last word find returns npos, and npos + 1 wraps to 0, which would start
            // the text over without end.
            if (test.events.find(' ', at) == std::string::npos)
                break;
        }
        EXPECT_EQ(holds, test.holds) << Runtime::EnumName(test.type);
        Engine::Object::Destroy(&checker.sceneObject());
    }
}

TEST_F(TutorialCheckersTest, TheKeyCountsWhileHeldAndFiresAtTheNextEvaluation) {
    // No button is assigned, so the key works alone. A refresh time of 0 lets the very next frame
    // evaluate, which is why one Tick is enough for the firing.
    auto& checker = PlaceChecker<PushButtonRefreshChecker>(
        "PushButtonRefreshChecker", {{"_key", static_cast<int>(Engine::UI::KeyCode::Space)}, {"_timeRefresh", 0}});
    world.Tick();
    EXPECT_EQ(fired, 0);
    Engine::UI::Input::SetKey(Engine::UI::KeyCode::Space, true);
    world.Tick();
    EXPECT_TRUE(checker.Check());
    EXPECT_EQ(fired, 1);
    Engine::UI::Input::SetKey(Engine::UI::KeyCode::Space, false);
    world.Tick();
    EXPECT_FALSE(checker.Check());
    // The checker is disabled while the key is up, so the later press could turn the answer true
    // only if the key were still being read.
    checker.SetEnabled(false);
    Engine::UI::Input::SetKey(Engine::UI::KeyCode::Space, true);
    world.Tick();
    EXPECT_FALSE(checker.Check()) << "keys are read only while enabled";
}

TEST_F(TutorialCheckersTest, AButtonPressFiresOnlyWithTheStickPushedPastHalfway) {
    auto& checker = PlaceChecker<PushButtonAndJoystickChecker>("PushButtonAndJoystickChecker", {{"_button", Ref(50)}},
                                                               ButtonObject());
    world.Tick();
    Engine::UI::PointerEventData pointer;
    Engine::UI::AxisEventData stick;
    // The press fires during the pointer event itself, with no frame in between. A stick at
    // exactly 0.5 is not enough and 0.6 is; the last row keeps the count at 1 because the stick
    // has gone back.
    const struct {
        float stickLength;
        int fired;
    } presses[] = {{0.0f, 0}, {0.5f, 0}, {0.6f, 1}, {0.0f, 1}};
    for (const auto& press : presses) {
        stick.moveVector = {0.0f, press.stickLength};
        checker.MoveJoystickCheck(stick);
        TriggerOf(checker).OnPointerDown(pointer);
        EXPECT_EQ(fired, press.fired) << "stick at " << press.stickLength;
    }
    // This stick position would be enough for a press, so being disabled is the sole reason that
    // neither the press nor the direct Finish call counts. It also shows that a sideways push is
    // prepared just like an upward one.
    stick.moveVector = {0.6f, 0.0f};
    checker.MoveJoystickCheck(stick);
    checker.SetEnabled(false);
    TriggerOf(checker).OnPointerDown(pointer);
    checker.Finish();
    EXPECT_EQ(fired, 1) << "not while disabled";
}

TEST_F(TutorialCheckersTest, TheTimerHoldsFromItsSecondsAfterTheClick) {
    // The timer reads the system clock and not frame time, so the test moves a fixed clock and
    // ticks no frames while measuring.
    Runtime::SystemClock::Fixed clock(Runtime::DateTime(2026, 12, 30, 12, 0, 0, Runtime::DateTimeKind::Utc));
    auto& checker = PlaceChecker<TimerFromPushButtonChecker>("TimerFromPushButtonChecker",
                                                             {{"_button", Ref(50)}, {"_seconds", 5}}, ButtonObject());
    world.Tick();
    Engine::UI::Button& button = *checker.transform().Find("Button")->sceneObject().GetComponent<Engine::UI::Button>();
    // Sixty seconds is well over the configured 5, so a timer that counted from its start instead
    // of from the click would already hold.
    clock.Advance(Runtime::TimeSpan::FromSeconds(60));
    EXPECT_FALSE(checker.Check()) << "before the click";
    button.onClick().Invoke();
    // Times are measured from the click, and the loop advances the clock by the difference to the
    // previous row. Exactly 5.0 s is still too early, 5.1 s holds, and the answer does not expire
    // by 600 s.
    const struct {
        double after;
        bool holds;
    } times[] = {{0.0, false}, {4.9, false}, {5.0, false}, {5.1, true}, {600.0, true}};
    double elapsed = 0.0;
    for (const auto& time : times) {
        clock.Advance(Runtime::TimeSpan::FromSeconds(time.after - elapsed));
        elapsed = time.after;
        EXPECT_EQ(checker.Check(), time.holds) << time.after << " s after the click";
    }
}

TEST_F(TutorialCheckersTest, ATriggerCheckerFiresOnceForEachBindingEnabledOrNot) {
    // The trigger area stands where the first skip trigger of a built scene would.
    Json trigger =
        Object("Area", Json::array({{{"type", "BoxCollider2D"}, {"fields", {{"isTrigger", true}, {"size", {2, 2}}}}},
                                    Component("TutorialTrigger", 50)}));
    trigger["transform"] = {{"localPosition", {10, 0}}};
    auto& checker =
        PlaceChecker<TutorialTriggerChecker>("TutorialTriggerChecker", {{"_trigger", Ref(50)}}, Json::array({trigger}));
    EnterTrigger(0, 16);
    EXPECT_EQ(fired, 1);
    EnterTrigger(0, 16);
    EXPECT_EQ(fired, 1) << "the activation took itself off";

    checker.SetEnabled(false);
    // The binding made in PlaceChecker was used up by the first entry, so two new ones are
    // waiting. Both activations call the action stored last: 1 + 100 + 100 = 201, and the one
    // adding 10 never runs.
    checker.SetFinishAction([this] { fired += 10; });
    checker.SetFinishAction([this] { fired += 100; });
    EnterTrigger(0, 16);
    EXPECT_EQ(fired, 201) << "two bindings, two activations, each invoking the action bound last";
}

} // namespace
} // namespace Game::Tutorial::Testing
