/*
 * Exercises a context that carries callbacks from worker threads to the thread that ticks the
 * world. Post queues and returns, while Send from a worker blocks until the callback has run or
 * its request is dropped. The test thread plays the frame thread, so it has to keep ticking while
 * a worker is blocked in Send, and it joins the worker only after that.
 */
#include "core/asyncs/PirrelSynchronizationContext.h"
#include "core/asyncs/PirrelPlanner.h"

#include "platform/engine/SceneObject.h"
#include "platform/runtime/Log.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using Halvo::Core::Asyncs::PirrelSynchronizationContext;

namespace {

// The context is bound to the thread that constructs the fixture, which is also the one that
// ticks. Being declared last, it is destroyed before the log capture and the world.
class PirrelSynchronizationContextTest : public ::testing::Test {
protected:
    // Frames until `condition` holds; the worker side makes progress between them.
    template <class Condition> void TickUntil(Condition condition) {
        while (!condition()) {
            world.Tick();
            std::this_thread::yield();
        }
    }

    Halvo::Testing::TestWorld world;
    Runtime::LogCapture log;
    PirrelSynchronizationContext context{std::this_thread::get_id()};
};

} // namespace

TEST_F(PirrelSynchronizationContextTest, WorkerPostsRunOnTheFrameThread) {
    std::atomic<bool> ran = false;
    std::thread::id ranOn;
    std::thread worker([&] {
        context.Post(
            [&](const std::any&) {
                ranOn = std::this_thread::get_id();
                ran = true;
            },
            {});
    });
    worker.join();
    // Joining first proves that Post did not wait for a frame: the worker has ended and the
    // callback is still queued.
    EXPECT_FALSE(ran);
    world.Tick();
    EXPECT_TRUE(ran);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_NE(Engine::SceneObject::Find("PirrelSynchronizationContext"), nullptr);
}

TEST_F(PirrelSynchronizationContextTest, WorkerSendReturnsAfterTheFrameThreadRanIt) {
    std::atomic<int> value = 0;
    std::atomic<bool> returned = false;
    std::thread worker([&] {
        context.Send([&](const std::any& state) { value = std::any_cast<int>(state); }, 5);
        returned = value == 5;
    });
    // Ticking must come before the join. Joining first would deadlock, with the worker waiting for
    // a frame and this thread waiting for the worker.
    TickUntil([&] { return value == 5; });
    worker.join();
    EXPECT_TRUE(returned);
}

TEST_F(PirrelSynchronizationContextTest, SendOnTheFrameThreadRunsInlineAndPausedRequestsAreDropped) {
    int runs = 0;
    context.Send([&](const std::any&) { ++runs; }, {});
    EXPECT_EQ(runs, 1);
    // While paused, even a Send from the frame thread is discarded instead of running inline, and
    // Resume does not replay what was dropped, so the count stays at 1.
    context.Pause();
    context.Send([&](const std::any&) { ++runs; }, {});
    context.Post([&](const std::any&) { ++runs; }, {});
    context.Resume();
    world.Tick();
    EXPECT_EQ(runs, 1);
}

TEST_F(PirrelSynchronizationContextTest, BlockedSenderIsReleasedWithAnErrorWhenItsRequestIsDropped) {
    std::atomic<bool> released = false;
    std::string error;
    std::thread worker([&] {
        try {
            context.Send([](const std::any&) { FAIL() << "a dropped request ran"; }, {});
        } catch (const std::runtime_error& e) {
            error = e.what();
        }
        released = true;
    });
    // Clear is repeated because the worker may not have queued its request yet, and an early Clear
    // finds nothing to drop. The world is not ticked here, so the callback gets no frame to run
    // in.
    while (!released) {
        context.Clear();
        std::this_thread::yield();
    }
    worker.join();
    EXPECT_NE(error.find("dropped"), std::string::npos);
}

TEST_F(PirrelSynchronizationContextTest, SentCallbackErrorReachesItsSender) {
    std::atomic<bool> caught = false;
    std::thread worker([&] {
        try {
            context.Send([](const std::any&) { throw std::runtime_error("callback failed"); }, {});
        } catch (const std::runtime_error&) {
            caught = true;
        }
    });
    // The explicit load makes the lambda return bool; returning the atomic itself would need a
    // copy, which atomics forbid.
    TickUntil([&] { return caught.load(); });
    worker.join();
}

TEST_F(PirrelSynchronizationContextTest, EditionsDriveTheirOwnContexts) {
    Pirrel::Asyncs::PirrelSynchronizationContext legacy(std::this_thread::get_id());
    int runs = 0;
    context.Post([&](const std::any&) { ++runs; }, {});
    legacy.Post([&](const std::any&) { ++runs; }, {});
    world.Tick();
    EXPECT_EQ(runs, 2);
}
