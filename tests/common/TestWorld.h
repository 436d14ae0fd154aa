#pragma once

#include "platform/engine/RealClock.h"

namespace Halvo::Testing {

// A fresh process for a test: every module's reset hook run (Runtime::ResetHooks), which gives a new PlayerLoop
// (scenes, objects, routines, Time, hooks, main-thread queue), an empty asset cache and each module used so far back
// at its start, with the main-thread context bound to the test's thread. Reset again when it goes.
//
// Engine real time (Engine::RealClock, behind Task delays, realtime waits and Time::realtimeSinceStartup) follows
// the world's frames, never the wall clock: Tick and DrainUntil move it on by each frame's time. A test that
// installs a clock of its own after the world drives real time itself.
class TestWorld {
public:
    TestWorld();
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    // Runs `frames` frames of `dt` real seconds each, the real clock moving by dt before each.
    void Tick(double dt = 0.02, int frames = 1);

    Engine::RealClock::Manual& realClock() { return _realClock; }
    // The world alive last made; null when there is none.
    static TestWorld* Current();

private:
    Engine::RealClock::Manual _realClock;
    TestWorld* _previous;
};

} // namespace Halvo::Testing
