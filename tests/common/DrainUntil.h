#pragma once

#include <chrono>
#include <functional>

namespace Halvo::Testing {

// Seconds of one test frame, and how long a worker may take to hand anything over before the wait gives up.
inline constexpr double FrameTime = 0.02;
inline constexpr std::chrono::seconds HandOverLimit{10};
// While waiting for a worker, a frame still runs this often, for work that goes on in frames.
inline constexpr std::chrono::milliseconds HandOverSlice{20};

// How DrainUntil runs its frames.
struct Frames {
    // Frames run before the test fails.
    int limit = 200;
    double dt = FrameTime;
    // For work that ends on another thread (a network request, a pooled task): a frame that leaves the condition
    // false with nothing queued for the frame thread first blocks until the worker hands something over (at most
    // HandOverLimit) instead of ticking on at once, ticking one frame per HandOverSlice meanwhile. Off, frames alone
    // are meant to move the work on.
    bool awaitWorker = false;
    // Called with dt before each frame's tick: moves hand-driven clocks, answers dialogs the frame will see.
    std::function<void(double dt)> beforeFrame;
};

// Work that ends on a worker: a frame per hand-over at most, and many of them.
inline Frames ForWorker(int limit = 10'000) {
    Frames frames;
    frames.limit = limit;
    frames.awaitWorker = true;
    return frames;
}

// Runs frames until the condition holds, checking it before each: a frame moves the test world's real clock by dt
// (TestWorld::Current, when there is one), ticks the player loop by dt, then drains the main-thread context (which
// also runs what a quit loop no longer drains). When the limit is reached, or a worker hands nothing over in time,
// it records a test failure saying so and returns false.
bool DrainUntil(const std::function<bool()>& condition, const Frames& frames = {});

// Blocks until something is queued for the frame thread (a worker's hand-over), without running it. Records a test
// failure and returns false when nothing comes within HandOverLimit.
bool AwaitHandOver();

} // namespace Halvo::Testing
