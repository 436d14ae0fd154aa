/*
 * Checks when posted actions run, in what order, and what their tokens report, by stepping a test
 * world frame by frame. Most tests post to a service component directly and compare a trace of
 * names; the last ones go through the static Timeline functions and their promises. An entry waits
 * by frames, by scaled or unscaled seconds, or for the next pass of an update mode, and entries
 * due in one pass run newest first. A final group of cases pins down how seconds turn into the
 * integer units of CurrentTime.
 */
#include "core/asyncs/Timeline.h"
#include "core/asyncs/CurrentTime.h"
#include "core/asyncs/Promise.h"
#include "core/asyncs/TimelineService.h"

#include "platform/engine/PlayerLoop.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Log.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Halvo::Core::Asyncs;
using Internal::CurrentTime;

namespace {

using Trace = std::vector<std::string>;
using Action = std::function<void()>;

class TimelineServiceTest : public ::testing::Test {
protected:
    Halvo::Testing::TestWorld world;
    // Refers to a component living on a scene object of `world`, so the world has to be set up
    // first. Once a test destroys that object, this reference must not be used again.
    TimelineService& service = *Engine::SceneObject::Create("timeline")->AddComponent<TimelineService>();
    Trace trace;

    // The name is copied into the action, because the argument is gone long before the action
    // runs.
    Action Record(std::string name) {
        return [this, name] { trace.push_back(name); };
    }
};

struct DueCase {
    const char* name;
    double timeScale;
    std::function<void(TimelineService&, Action)> post;
    // At time scale 0.5 a frame of 0.25 s adds 0.125 s of scaled time, so a scaled delay of 1 s
    // needs 8 frames, while an unscaled one still needs 4.
    int dueFrame; // 1-based frame of 0.25 s in which the action runs; 0: not within the frames run
    Engine::FramePhase phase;
};

// An int delay picks the frame overload and a float the seconds overload. Delays of 0 frames and 1
// frame both mean the next pass, and so do negative ones. Frame counts go on at time scale 0,
// whereas scaled seconds and the Fixed mode stand still there.
const DueCase dueCases[] = {
    {"0 frames", 1, [](TimelineService& s, Action a) { s.Post(0, a); }, 1, Engine::FramePhase::Update},
    {"1 frame", 1, [](TimelineService& s, Action a) { s.Post(1, a); }, 1, Engine::FramePhase::Update},
    {"3 frames", 1, [](TimelineService& s, Action a) { s.Post(3, a); }, 3, Engine::FramePhase::Update},
    {"3 frames at time scale 0", 0, [](TimelineService& s, Action a) { s.Post(3, a); }, 3, Engine::FramePhase::Update},
    {"0 s scaled", 1, [](TimelineService& s, Action a) { s.Post(0.0f, a, false); }, 1, Engine::FramePhase::Update},
    {"1 s scaled", 1, [](TimelineService& s, Action a) { s.Post(1.0f, a, false); }, 4, Engine::FramePhase::Update},
    {"1 s unscaled", 1, [](TimelineService& s, Action a) { s.Post(1.0f, a, true); }, 4, Engine::FramePhase::Update},
    {"1 s scaled at time scale 0.5", 0.5, [](TimelineService& s, Action a) { s.Post(1.0f, a, false); }, 8,
     Engine::FramePhase::Update},
    {"1 s unscaled at time scale 0.5", 0.5, [](TimelineService& s, Action a) { s.Post(1.0f, a, true); }, 4,
     Engine::FramePhase::Update},
    {"1 s scaled at time scale 0", 0, [](TimelineService& s, Action a) { s.Post(1.0f, a, false); }, 0,
     Engine::FramePhase::Update},
    {"1 s unscaled at time scale 0", 0, [](TimelineService& s, Action a) { s.Post(1.0f, a, true); }, 4,
     Engine::FramePhase::Update},
    {"negative delay", 1, [](TimelineService& s, Action a) { s.Post(-5.0f, a, false); }, 1, Engine::FramePhase::Update},
    {"negative frames", 1, [](TimelineService& s, Action a) { s.Post(-5, a); }, 1, Engine::FramePhase::Update},
    {"mode Default", 1, [](TimelineService& s, Action a) { s.Post(TimeLineUpdateMode::Default, a); }, 1,
     Engine::FramePhase::Update},
    {"mode Late", 1, [](TimelineService& s, Action a) { s.Post(TimeLineUpdateMode::Late, a); }, 1,
     Engine::FramePhase::LateUpdate},
    {"mode Fixed", 1, [](TimelineService& s, Action a) { s.Post(TimeLineUpdateMode::Fixed, a); }, 1,
     Engine::FramePhase::FixedUpdate},
    {"mode Fixed at time scale 0", 0, [](TimelineService& s, Action a) { s.Post(TimeLineUpdateMode::Fixed, a); }, 0,
     Engine::FramePhase::FixedUpdate},
};

} // namespace

TEST_F(TimelineServiceTest, EntriesComeDueByTheirModesCounter) {
    for (const auto& due : dueCases) {
        SCOPED_TRACE(due.name);
        Engine::Time::SetTimeScale(due.timeScale);
        std::vector<int> ranAt;
        std::vector<Engine::FramePhase> phases;
        int frame = 0;
        due.post(service, [&] {
            ranAt.push_back(frame);
            phases.push_back(Engine::PlayerLoop::phase());
        });
        // The action captures `frame` by reference, so the loop variable itself tells it which
        // pass it runs in.
        for (frame = 1; frame <= 10; ++frame)
            world.Tick(0.25);
        if (due.dueFrame == 0) {
            EXPECT_TRUE(ranAt.empty());
        } else {
            // Comparing with a one-element vector also proves that the action ran only once in the
            // ten frames.
            EXPECT_EQ(ranAt, std::vector<int>{due.dueFrame});
            EXPECT_EQ(phases, std::vector<Engine::FramePhase>{due.phase});
        }
        // Nothing stays queued for the next case.
        Engine::Time::SetTimeScale(1);
        // Ten frames of a third of a second give more than 3 s, enough for the 1 s entry held back
        // at time scale 0. It has to run before this iteration ends, as it refers to the
        // iteration's local variables.
        world.Tick(1.0 / 3, 10);
    }
}

// The three posts use frames, seconds and a mode, so the reversed order has to hold across the
// different kinds of entry.
TEST_F(TimelineServiceTest, DueEntriesOfOnePassRunNewestFirst) {
    service.Post(0, Record("first"));
    service.Post(0.0f, Record("second"), false);
    service.Post(TimeLineUpdateMode::Default, Record("third"));
    world.Tick();
    EXPECT_EQ(trace, (Trace{"third", "second", "first"}));
}

TEST_F(TimelineServiceTest, DueEntriesOfOnePassRunNewestFirstWhateverTheirCountersAndDueTimes) {
    // All come due in the fourth pass of 0.25 s, each by its own counter and at its own due time.
    service.Post(0.95f, Record("scaled 0.95"), false);
    service.Post(4, Record("4 frames"));
    service.Post(0.8f, Record("unscaled 0.8"), true);
    service.Post(0.85f, Record("scaled 0.85"), false);
    service.Post(0.9f, Record("unscaled 0.9"), true);
    // Three passes make 0.75 s, below the smallest delay of 0.8 s. The fourth makes 1 s, above the
    // largest of 0.95 s, and is also the fourth frame.
    world.Tick(0.25, 3);
    EXPECT_TRUE(trace.empty());
    world.Tick(0.25);
    EXPECT_EQ(trace, (Trace{"unscaled 0.9", "scaled 0.85", "unscaled 0.8", "4 frames", "scaled 0.95"}));
}

// Works because the newer entry runs first: the older one is due in this same pass but has not
// been reached when its token is cancelled.
TEST_F(TimelineServiceTest, AnActionCancellingAnOlderEntryDueInTheSamePassStopsIt) {
    auto older = service.Post(0, Record("older"));
    service.Post(0, [&] {
        trace.push_back("newer");
        older.Cancel();
    });
    world.Tick();
    world.Tick();
    EXPECT_EQ(trace, Trace{"newer"});
    EXPECT_FALSE(older.invoked());
}

TEST_F(TimelineServiceTest, ACancelledEntryLeavesItsQueueAtTheNextPass) {
    auto captured = std::make_shared<int>(0);
    // With the local pointer reset, the queued action holds the only strong reference, so `watch`
    // expires exactly when the service destroys that action.
    std::weak_ptr<int> watch = captured;
    {
        auto token = service.Post(1000, [captured] { ++*captured; });
        captured.reset();
        world.Tick();
        // Cancelling only marks the entry. The token then goes out of scope, so what is still
        // alive afterwards is held by the queue and not by the token.
        token.Cancel();
    }
    EXPECT_FALSE(watch.expired()) << "still queued until the next pass";
    world.Tick();
    EXPECT_TRUE(watch.expired()) << "dropped at the next pass, long before it would have been due";
}

TEST_F(TimelineServiceTest, ATokenOutlivesItsService) {
    auto token = service.Post(5, Record("never"));
    // The queue disappears with its service while the token is still held, so Cancel and both
    // queries have to work from the token's side alone.
    Engine::Object::DestroyImmediate(&service.sceneObject());
    token.Cancel();
    EXPECT_TRUE(token.cancelled());
    EXPECT_FALSE(token.invoked());
}

// A pass does not pick up entries added while it runs, even with a delay of 0. An action that
// posts itself again therefore runs once per pass and can't keep a pass from ending.
TEST_F(TimelineServiceTest, AnEntryPostedByAnActionRunsAtTheNextPass) {
    service.Post(0, [&] {
        trace.push_back("outer");
        service.Post(0, Record("inner"));
    });
    world.Tick();
    EXPECT_EQ(trace, Trace{"outer"});
    world.Tick();
    EXPECT_EQ(trace, (Trace{"outer", "inner"}));
}

TEST_F(TimelineServiceTest, TokensReportCancellationAndRuns) {
    auto cancelled = service.Post(1, Record("cancelled"));
    auto ran = service.Post(1, Record("ran"));
    cancelled.Cancel();
    world.Tick(0.02, 3);
    EXPECT_EQ(trace, Trace{"ran"});
    EXPECT_TRUE(cancelled.cancelled());
    EXPECT_FALSE(cancelled.invoked());
    EXPECT_TRUE(ran.invoked());

    ran.Cancel(); // after the run: only the flag changes
    world.Tick();
    EXPECT_TRUE(ran.cancelled());
    EXPECT_EQ(trace, Trace{"ran"});
}

TEST_F(TimelineServiceTest, AnOutOfRangeModeIsRefusedAndPostsNothing) {
    try {
        service.Post(static_cast<TimeLineUpdateMode>(3), Record("never"));
        FAIL() << "expected std::out_of_range";
    } catch (const std::out_of_range& error) {
        // The message has to name both the parameter and the refused value.
        EXPECT_NE(std::string(error.what()).find("'mode'"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find('3'), std::string::npos) << error.what();
    }
    world.Tick(0.02, 2);
    EXPECT_TRUE(trace.empty());
}

TEST_F(TimelineServiceTest, AThrowingActionRunsOnceIsLoggedAndDropped) {
    Runtime::LogCapture log;
    int failures = 0;
    service.Post(0, Record("older"));
    auto failing = service.Post(0, [&] {
        ++failures;
        throw std::runtime_error("action failed");
    });
    // Posted around the failing action on purpose: newest first means that "newer" runs before the
    // throw and "older" after it, so "older" in the trace proves that the pass went on.
    service.Post(0, Record("newer"));
    world.Tick(0.02, 3);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(log.Count(Runtime::LogLevel::Exception), 1u);
    EXPECT_TRUE(log.Contains("action failed"));
    // An action that throws still counts as invoked, which is why the two further passes don't try
    // it again.
    EXPECT_TRUE(failing.invoked());
    // The rest of the pass goes on.
    EXPECT_EQ(trace, (Trace{"newer", "older"}));
}

TEST_F(TimelineServiceTest, AnArgumentIsPassedToTheAction) {
    service.Post<std::string>(
        2, [&](std::string text) { trace.push_back(text); }, "payload");
    world.Tick();
    EXPECT_TRUE(trace.empty());
    world.Tick();
    EXPECT_EQ(trace, Trace{"payload"});
}

// A second has 65535 units. The two halves show the rule: 32767.5 goes up to the even 32768, but
// 98302.5 goes down to the even 98302, where rounding away from zero would give 98303. Negative
// results wrap around in the unsigned type, and a NaN gives 0.
TEST(CurrentTime, FromSecondsRoundsTheSinglePrecisionProductHalfToEven) {
    struct Case {
        float seconds;
        std::uint64_t units;
    };
    const Case cases[] = {
        {0.0f, 0},
        {1.0f, 65535},
        {0.5f, 32768}, // 32767.5
        {1.5f, 98302}, // 98302.5
        {-0.5f, static_cast<std::uint64_t>(-32768)},
        {-1.5f, static_cast<std::uint64_t>(-98302)},
        {0.25f, 16384}, // 16383.75
        {std::nanf(""), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CurrentTime::FromSeconds(c.seconds), c.units) << c.seconds;
}

TEST(Timeline, PromiseDelaysCompleteWhenTheirEntriesComeDue) {
    Halvo::Testing::TestWorld world;
    auto skipNone = Timeline::SkipFrames(0);
    auto skipOne = Timeline::SkipFrame();
    auto skipThree = Timeline::SkipFrames(3);
    // At 0.25 s a frame this comes due in the fourth pass, one after the three-frame skip, so the
    // checks between the ticks can tell the two apart.
    auto delay = Timeline::Delay(1.0f);
    world.Tick(0.25);
    EXPECT_TRUE(skipNone.GetAwaiter()->IsCompleted());
    EXPECT_TRUE(skipOne.GetAwaiter()->IsCompleted());
    world.Tick(0.25);
    EXPECT_FALSE(skipThree.GetAwaiter()->IsCompleted());
    world.Tick(0.25);
    EXPECT_TRUE(skipThree.GetAwaiter()->IsCompleted());
    EXPECT_FALSE(delay.GetAwaiter()->IsCompleted());
    world.Tick(0.25);
    EXPECT_TRUE(delay.GetAwaiter()->IsCompleted());
}

TEST(Timeline, ATerminatedDelayStaysQueuedAndIsIgnoredWhenDue) {
    Halvo::Testing::TestWorld world;
    int resumed = 0;
    auto waiting = [&]() -> Promise<> {
        co_await Timeline::Delay(0.5f);
        ++resumed;
    }();
    waiting.Terminate();
    EXPECT_EQ(resumed, 0); // terminated, not resumed
    // Four frames make 1 s, well past the 0.5 s delay, so its entry has come due by now and must
    // not resume the terminated routine.
    world.Tick(0.25, 4);
    EXPECT_EQ(resumed, 0);
    EXPECT_TRUE(waiting.GetAwaiter()->IsTerminated());
}

TEST(Timeline, LivesOnAPersistentObjectMadeAgainAfterAReset) {
    // Each round makes and destroys its own world, so the second one shows that Timeline creates a
    // new object instead of holding on to the one from the first.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Halvo::Testing::TestWorld world;
        std::vector<std::string> ran;
        Timeline::Post(TimeLineUpdateMode::Late, [&] { ran.push_back("late"); });
        Timeline::PostDelayed<std::string>(
            2, [&](std::string text) { ran.push_back(text); }, "frames");
        Timeline::PostDelayed<std::string>(
            0.3f, [&](std::string text) { ran.push_back(text); }, "seconds", true);
        auto* object = Engine::SceneObject::Find(Timeline::timelineObjectName);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->scene().name(), "DontDestroyOnLoad");
        // The first pass ends at 0.2 s and runs only the Late entry. The second ends at 0.4 s,
        // past 0.3 s, and is also the second frame.
        world.Tick(0.2, 2);
        // Both delayed entries come due in the second pass, newest first.
        EXPECT_EQ(ran, (std::vector<std::string>{"late", "seconds", "frames"}));
    }
}
