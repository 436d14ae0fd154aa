/*
 * Lets a test wait for asynchronous work by running frames itself, on the thread that calls it.
 * DrainUntil() alternates between checking the condition, optionally sleeping until a worker
 * posts, and running one frame; AwaitHandOver() only sleeps and leaves the queue untouched. Both
 * rely on the context's post count to notice a hand-over, and both turn a stall into a test
 * failure instead of a hang.
 */
#include "tests/common/DrainUntil.h"

#include "tests/common/TestWorld.h"

#include "platform/engine/MainThreadContext.h"
#include "platform/engine/PlayerLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace Halvo::Testing {

bool DrainUntil(const std::function<bool()>& condition, const Frames& frames) {
    if (frames.limit < 0 || frames.dt < 0)
        throw std::invalid_argument("DrainUntil: give a frame limit and a frame time of zero or more");
    auto& context = Engine::MainThreadContext::Main();
    std::uint64_t seen = 0;
    auto lastHandOver = std::chrono::steady_clock::now();
    for (int frame = 0; !condition(); ++frame) {
        // The condition is checked once more than frames are run: a limit of 200 gives 200 frames
        // and 201 checks, and a limit of 0 checks once without a frame.
        if (frame == frames.limit) {
            ADD_FAILURE() << "DrainUntil: the condition still fails after " << frames.limit << " frames of "
                          << frames.dt << " s; raise the limit if the work needs more, else find what stalls it";
            return false;
        }
        // Counted after the previous drain, so a hand-over made since is not waited for again. The wait is cut
        // into slices: what a hand-over starts may go on in frames (a report dispatched by the next update), and
        // those frames must still come while no further hand-over is due.
        if (frames.awaitWorker && frame > 0 && context.Pending() == 0) {
            // The limit measures silence, not total time: each new post restarts the ten seconds,
            // while one wait lasts at most a 20 ms slice. The first frame never waits, as it may
            // be what starts the work.
            const auto giveUp = lastHandOver + HandOverLimit;
            context.WaitForPostsPast(seen, std::min(giveUp, std::chrono::steady_clock::now() + HandOverSlice));
            if (context.PostCount() != seen)
                lastHandOver = std::chrono::steady_clock::now();
            else if (std::chrono::steady_clock::now() >= giveUp) {
                ADD_FAILURE() << "DrainUntil: no worker handed anything to the frame thread for "
                              << HandOverLimit.count() << " s after " << frame
                              << " frames; the work never started or its worker is stuck";
                return false;
            }
        }
        if (TestWorld* world = TestWorld::Current())
            world->realClock().Advance(frames.dt);
        if (frames.beforeFrame)
            frames.beforeFrame(frames.dt);
        Engine::PlayerLoop::Tick(frames.dt);
        context.Drain();
        seen = context.PostCount();
    }
    return true;
}

bool AwaitHandOver() {
    auto& context = Engine::MainThreadContext::Main();
    const auto deadline = std::chrono::steady_clock::now() + HandOverLimit;
    while (context.Pending() == 0) {
        const auto seen = context.PostCount();
        // Checked again after reading the count: a post made before the read shows up here, and
        // one made after it ends the wait below, so neither is slept through.
        if (context.Pending() > 0)
            break;
        if (std::chrono::steady_clock::now() >= deadline) {
            ADD_FAILURE() << "AwaitHandOver: nothing was queued for the frame thread in " << HandOverLimit.count()
                          << " s; the work never started or its worker is stuck";
            return false;
        }
        context.WaitForPostsPast(seen, deadline);
    }
    return true;
}

} // namespace Halvo::Testing
