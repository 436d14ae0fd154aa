#pragma once

namespace Halvo::Testing {

// A fresh process for a test: every module's reset hook run (Runtime::ResetHooks), which gives a new PlayerLoop
// (scenes, objects, routines, Time, hooks, main-thread queue), an empty asset cache and each module used so far back
// at its start, with the main-thread context bound to the test's thread. Reset again when it goes.
class TestWorld {
public:
    TestWorld();
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    // Runs `frames` frames of `dt` real seconds each.
    void Tick(double dt = 0.02, int frames = 1);
};

} // namespace Halvo::Testing
