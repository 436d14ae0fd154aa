/*
 * Runs coroutines on a Recorder component, steps them frame by frame through a TestWorld, and
 * checks what they wrote and when. Routine bodies append to the same journal as the component's
 * callbacks, so the order of entries shows where in a frame a routine resumed. The shared live
 * counter shows whether the frames were freed, and the fixture compares it with zero after
 * resetting the player loop.
 */
#include "platform/engine/ObjectRef.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/RealClock.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Log.h"
#include "tests/common/Recorder.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace Engine;
using Halvo::Testing::Journal;
using Halvo::Testing::Only;
using Halvo::Testing::Recorded;
using Halvo::Testing::Recorder;
using Halvo::Testing::TestWorld;

namespace {

// Counts live routine frames through a local that every routine below holds.
struct FrameGuard {
    // A guard counts from the body's first run until the body ends, an exception leaves it, or its
    // suspended frame is destroyed.
    explicit FrameGuard(int& live)
        : live(live) {
        ++live;
    }
    ~FrameGuard() { --live; }
    int& live;
};

// The first entry is written before any suspension, entry i by the i-th resume. The routine ends
// in the resume that writes the last entry, with no extra frame.
Routine Steps(Journal& journal, int& live, int frames) {
    FrameGuard guard(live);
    journal.push_back("routine:begin");
    for (int i = 1; i <= frames; ++i) {
        co_await NextFrame{};
        journal.push_back("routine:" + std::to_string(i));
    }
}

// The wait and the note are taken by value so that they live in the coroutine frame; the callers'
// temporaries are gone when the routine resumes.
template <class Wait> Routine WaitThenNote(Journal& journal, int& live, Wait wait, std::string note) {
    FrameGuard guard(live);
    co_await wait;
    journal.push_back(note);
}

Routine Inner(Journal& journal, int& live, bool fail) {
    FrameGuard guard(live);
    journal.push_back("inner:begin");
    co_await NextFrame{};
    co_await NextFrame{};
    if (fail)
        throw std::runtime_error("inner failed");
    journal.push_back("inner:end");
}

Routine Outer(Journal& journal, int& live, bool fail) {
    FrameGuard guard(live);
    journal.push_back("outer:begin");
    try {
        // Inner's end resumes the routine here, and its exception comes out here too, so the last
        // entry is written in either case.
        co_await Inner(journal, live, fail);
    } catch (const std::exception& error) {
        journal.push_back(std::string("outer:caught ") + error.what());
    }
    journal.push_back("outer:end frame " + std::to_string(Time::frameCount()));
}

Routine Throws(Journal& journal) {
    co_await NextFrame{};
    journal.push_back("throws:resumed");
    throw std::runtime_error("routine failed");
}

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override { host = Recorded(journal, "A"); }
    // Reset must come while journal and live still exist: routines left suspended refer to both,
    // and their guards write to live when freed. Leaving it to the members would be too late, as
    // world is declared first and so destroyed last.
    void TearDown() override {
        host = nullptr;
        PlayerLoop::Reset();
        EXPECT_EQ(live, 0) << "routine frames leaked";
    }
    TestWorld world;
    Journal journal;
    int live = 0;
    Recorder* host = nullptr;
};

TEST_F(RoutineTest, RunsAtOnceToTheFirstWaitThenAfterUpdateEachFrame) {
    Coroutine routine = host->StartCoroutine(Steps(journal, live, 2));
    EXPECT_EQ(journal.back(), "routine:begin");
    EXPECT_TRUE(routine.isRunning());
    world.Tick(0.02, 3);
    EXPECT_EQ(Only(journal, {"update", "routine", "late"}),
              (Journal{"routine:begin", "update:A", "routine:1", "late:A", "update:A", "routine:2", "late:A",
                       "update:A", "late:A"}));
    EXPECT_FALSE(routine.isRunning());
    EXPECT_EQ(live, 0);
}

TEST_F(RoutineTest, ScaledWaitsFollowTimeScaleRealtimeWaitsTheRealClock) {
    RealClock::Manual clock;
    host->StartCoroutine(WaitThenNote(journal, live, WaitForSeconds{0.05}, "scaled"));
    host->StartCoroutine(WaitThenNote(journal, live, WaitForSecondsRealtime{1.0}, "real"));
    // Scaled time is 0.04 after two ticks, short of 0.05, and 0.06 after the third.
    world.Tick(0.02, 2);
    EXPECT_TRUE(Only(journal, {"scaled", "real"}).empty());
    world.Tick(0.02);
    EXPECT_EQ(Only(journal, {"scaled"}), (Journal{"scaled"}));
    EXPECT_NEAR(Time::time(), 0.06, 1e-9);

    // At scale 0 even a 0.01 wait stays suspended through six more frames, while the real clock
    // goes from 0.99 to the 1.00 that the other wait asked for. TearDown frees the frozen routine.
    Time::SetTimeScale(0.0);
    host->StartCoroutine(WaitThenNote(journal, live, WaitForSeconds{0.01}, "frozen"));
    clock.Advance(0.99);
    world.Tick(0.02);
    EXPECT_TRUE(Only(journal, {"real"}).empty());
    clock.Advance(0.01);
    world.Tick(0.02, 5);
    EXPECT_EQ(Only(journal, {"real", "frozen"}), (Journal{"real"}));
}

TEST_F(RoutineTest, ZeroSecondWaitsResumeOnTheNextFrame) {
    // The wait is already due, yet it must not resume in the tick that started it; otherwise a
    // loop over zero waits could spin within one frame.
    host->onStart = [&] { host->StartCoroutine(WaitThenNote(journal, live, WaitForSeconds{0.0}, "zero")); };
    world.Tick();
    EXPECT_TRUE(Only(journal, {"zero"}).empty());
    world.Tick();
    EXPECT_EQ(Only(journal, {"zero"}), (Journal{"zero"}));
}

TEST_F(RoutineTest, EndOfFrameAndFixedUpdateWaits) {
    // Restricted to frame 1 so that the second tick starts no further pair. Frame 1's fixed step
    // has already run when update is called, so the fixed wait is met by the step of frame 2.
    host->onUpdate = [&] {
        if (Time::frameCount() != 1)
            return;
        host->StartCoroutine(WaitThenNote(journal, live, WaitForEndOfFrame{}, "routine:endOfFrame"));
        host->StartCoroutine(WaitThenNote(journal, live, WaitForFixedUpdate{}, "routine:afterFixed"));
    };
    world.Tick(0.02, 2);
    EXPECT_EQ(Only(journal, {"fixed", "update", "late", "routine"}),
              (Journal{"fixed:A", "update:A", "late:A", "routine:endOfFrame", "fixed:A", "routine:afterFixed",
                       "update:A", "late:A"}));

    journal.clear();
    host->StartCoroutine(WaitThenNote(journal, live, WaitForEndOfFrame{}, "routine:outside"));
    Time::SetTimeScale(0.0);
    host->StartCoroutine(WaitThenNote(journal, live, WaitForFixedUpdate{}, "routine:paused"));
    world.Tick(0.02, 3);
    EXPECT_EQ(Only(journal, {"routine"}), (Journal{"routine:outside"}));
}

TEST_F(RoutineTest, WaitUntilAndWhileCheckOncePerFrame) {
    bool open = false;
    int checks = 0;
    auto isOpen = [&] {
        ++checks;
        return open;
    };
    // Both waits share one counter. Each checks once when awaited, which makes 2, and the
    // suspended until adds one per tick: 2 + 3 = 5.
    host->StartCoroutine(WaitThenNote(journal, live, WaitUntil{isOpen}, "until"));
    host->StartCoroutine(WaitThenNote(journal, live, WaitWhile{isOpen}, "while"));
    EXPECT_EQ(Only(journal, {"while"}), (Journal{"while"})); // already false: no suspension
    world.Tick(0.02, 3);
    EXPECT_EQ(checks, 5);
    open = true;
    world.Tick();
    EXPECT_EQ(Only(journal, {"until"}), (Journal{"until"}));
}

TEST_F(RoutineTest, ThrowingPredicateRaisesInsideTheRoutine) {
    Runtime::LogCapture log;
    int calls = 0;
    // The first call, at the await, returns false so that the routine suspends; the second, during
    // the tick, throws out of the co_await and skips the note.
    host->StartCoroutine(WaitThenNote(journal, live, WaitUntil{[&] {
                                          if (++calls > 1)
                                              throw std::runtime_error("predicate failed");
                                          return false;
                                      }},
                                      "never"));
    world.Tick();
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Exception, "predicate failed"));
    EXPECT_TRUE(Only(journal, {"never"}).empty());
}

TEST_F(RoutineTest, NestedRoutinesResumeTheirCallerWhenTheyEnd) {
    // Inner uses up frames 1 and 2, and Outer goes on within frame 2. The third tick brings the
    // count to 3, so the second run ends in frame 5.
    host->StartCoroutine(Outer(journal, live, false));
    world.Tick(0.02, 3);
    EXPECT_EQ(Only(journal, {"outer", "inner"}),
              (Journal{"outer:begin", "inner:begin", "inner:end", "outer:end frame 2"}));
    journal.clear();

    host->StartCoroutine(Outer(journal, live, true));
    world.Tick(0.02, 3);
    EXPECT_EQ(Only(journal, {"outer", "inner"}),
              (Journal{"outer:begin", "inner:begin", "outer:caught inner failed", "outer:end frame 5"}));
    EXPECT_EQ(live, 0);
}

TEST_F(RoutineTest, AnEscapingExceptionIsLoggedAndEndsOnlyThatRoutine) {
    Runtime::LogCapture log;
    Coroutine failing = host->StartCoroutine(Throws(journal));
    host->StartCoroutine(Steps(journal, live, 2));
    world.Tick(0.02, 3);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Exception, "routine failed"));
    EXPECT_FALSE(failing.isRunning());
    EXPECT_EQ(Only(journal, {"throws", "routine"}),
              (Journal{"routine:begin", "throws:resumed", "routine:1", "routine:2"}));
}

TEST_F(RoutineTest, StopCoroutineAndStopAllFreeTheFrames) {
    // Outer has already entered Inner, so live is 2 + 1 = 3. Stopping Outer frees the nested frame
    // with it and leaves 1.
    Coroutine first = host->StartCoroutine(Outer(journal, live, false));
    host->StartCoroutine(Steps(journal, live, 10));
    EXPECT_EQ(live, 3);
    host->StopCoroutine(first);
    EXPECT_FALSE(first.isRunning());
    EXPECT_EQ(live, 1);
    // Stopping a stopped routine or an empty handle does nothing, but another component's handle
    // is a logic error.
    host->StopCoroutine(first);
    host->StopCoroutine(Coroutine());
    host->StopAllCoroutines();
    EXPECT_EQ(live, 0);

    auto* other = Recorded(journal, "B");
    Coroutine foreign = other->StartCoroutine(Steps(journal, live, 1));
    EXPECT_THROW(host->StopCoroutine(foreign), std::logic_error);
}

TEST_F(RoutineTest, RoutinesStopWithTheirObjectButNotWhenOnlyDisabled) {
    host->StartCoroutine(Steps(journal, live, 10));
    host->SetEnabled(false);
    world.Tick();
    EXPECT_EQ(Only(journal, {"routine"}), (Journal{"routine:begin", "routine:1"}));

    // Deactivating the object frees the frame at once, without a tick, and reactivating doesn't
    // bring the routine back: the journal keeps its two earlier entries.
    host->sceneObject().SetActive(false);
    EXPECT_EQ(live, 0);
    host->sceneObject().SetActive(true);
    host->SetEnabled(true);
    world.Tick();
    EXPECT_EQ(Only(journal, {"routine"}).size(), 2u);

    Runtime::LogCapture log;
    host->sceneObject().SetActive(false);
    EXPECT_FALSE(host->StartCoroutine(Steps(journal, live, 1)).isRunning());
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "inactive"));
    EXPECT_EQ(live, 0);
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutinesAtTheDestroy) {
    ObjectRef<Recorder> ref = host;
    host->StartCoroutine(Outer(journal, live, false));
    // Destroy is deferred, so the frames of Outer and Inner survive until the tick;
    // DestroyImmediate below frees them before it returns.
    Object::Destroy(&host->sceneObject());
    EXPECT_EQ(live, 2);
    world.Tick();
    EXPECT_TRUE(ref == nullptr);
    EXPECT_EQ(live, 0);

    auto* b = Recorded(journal, "B");
    b->StartCoroutine(Steps(journal, live, 3));
    Object::DestroyImmediate(b);
    EXPECT_EQ(live, 0);
}

// The frame can't be freed under the running body, so the body goes on to its next co_await and
// isn't resumed from there. After the destroy, owner refers to a dead object, so the body uses
// just the fixture's journal and counter.
Routine DestroysItsOwner(Component& owner, Journal& journal, int& live) {
    FrameGuard guard(live);
    co_await NextFrame{};
    Object::DestroyImmediate(&owner.sceneObject());
    journal.push_back("after destroy");
    co_await NextFrame{};
    journal.push_back("never");
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnObject) {
    host->StartCoroutine(DestroysItsOwner(*host, journal, live));
    world.Tick(0.02, 2);
    EXPECT_EQ(Only(journal, {"after destroy", "never"}), (Journal{"after destroy"}));
    EXPECT_EQ(live, 0);
}

Routine AwaitsNothing(Routine& nested) {
    co_await std::move(nested);
}

TEST_F(RoutineTest, EmptyRoutinesAndPredicatesAreProgrammingErrors) {
    Routine routine = Steps(journal, live, 1);
    // The move leaves routine empty. StartCoroutine throws that back to its caller, while an empty
    // routine or predicate met at a co_await raises inside the running routine and ends up in the
    // log.
    Routine moved = std::move(routine);
    EXPECT_THROW(host->StartCoroutine(std::move(routine)), std::logic_error);

    Runtime::LogCapture log;
    host->StartCoroutine(AwaitsNothing(routine));
    host->StartCoroutine(WaitThenNote(journal, live, WaitUntil{nullptr}, "never"));
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Exception, "empty Routine"));
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Exception, "predicate is empty"));
}

} // namespace
