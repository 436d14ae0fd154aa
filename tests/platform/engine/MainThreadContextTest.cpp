/*
 * Checks a queue that carries callbacks from other threads to one frame thread. Post only queues,
 * and Drain runs what is queued on the calling thread. Send runs at once on the frame thread but
 * blocks a worker until its callback has run or been dropped. The frame thread must therefore
 * drain or clear before it joins a worker that sends.
 */
#include "platform/engine/MainThreadContext.h"

#include "platform/runtime/Log.h"

#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

using Engine::MainThreadContext;

TEST(MainThreadContext, SendRunsInlinePostWaitsForDrain) {
    MainThreadContext context;
    std::vector<std::string> order;
    context.Post([&] { order.push_back("posted"); });
    context.Send([&] { order.push_back("sent"); });
    EXPECT_EQ(order, std::vector<std::string>{"sent"});
    EXPECT_EQ(context.Drain(), 1u);
    EXPECT_EQ(order, (std::vector<std::string>{"sent", "posted"}));
}

TEST(MainThreadContext, PostDuringDrainRunsOnNextDrainAndErrorsAreLogged) {
    Runtime::LogCapture log;
    MainThreadContext context;
    int runs = 0;
    context.Post([&] {
        ++runs;
        context.Post([&] { ++runs; });
    });
    context.Post([] { throw std::runtime_error("bad callback"); });
    context.Post([&] { ++runs; });
    // The throwing callback counts towards the 3 and does not stop the one after it. The nested
    // post waits for the next drain, so runs is 1 + 1 = 2 here and 3 after that.
    EXPECT_EQ(context.Drain(), 3u);
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Exception, "bad callback"));
    EXPECT_EQ(context.Drain(), 1u);
    EXPECT_EQ(runs, 3);
}

TEST(MainThreadContext, SendFromWorkerRunsOnFrameThreadAndRethrows) {
    MainThreadContext context;
    std::thread::id ranOn;
    std::atomic<bool> workerSawError = false;
    std::thread worker([&] {
        context.Send([&] { ranOn = std::this_thread::get_id(); });
        try {
            context.Send([] { throw std::runtime_error("x"); });
        } catch (const std::runtime_error&) {
            workerSawError = true;
        }
    });
    while (!workerSawError) {
        context.Drain();
        std::this_thread::yield();
    }
    worker.join();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_TRUE(workerSawError);
}

TEST(MainThreadContext, ClearReleasesWaitingSender) {
    MainThreadContext context;
    std::atomic<bool> released = false;
    std::thread worker([&] {
        try {
            context.Send([] {});
        } catch (const std::runtime_error&) {
            released = true;
        }
    });
    while (context.Pending() == 0) std::this_thread::yield();
    // The loop above waits until the send is queued; clearing earlier would drop nothing and leave
    // the worker blocked at the join.
    context.Clear();
    worker.join();
    EXPECT_TRUE(released);
}

TEST(MainThreadContext, ClearDestroysDroppedCallbacksOutsideItsLock) {
    MainThreadContext context;
    struct PostsOnDestruction {
        MainThreadContext* context;
        ~PostsOnDestruction() {
            if (context) context->Post([] {});
        }
    };
    // The temporary posts too when it is destroyed, so two callbacks are queued before Clear.
    // Clear drops both, and the guard's destructor posts the one that is left.
    auto guard = std::make_shared<PostsOnDestruction>(PostsOnDestruction{&context});
    context.Post([guard] {});
    guard.reset();
    context.Clear();
    EXPECT_EQ(context.Pending(), 1u);
}

TEST(MainThreadContext, PostsFromWorkersWakeAWaitingDrainLoop) {
    MainThreadContext context;
    // Read before the worker starts, so a post that lands before the wait begins still counts as
    // new.
    const auto seen = context.PostCount();
    std::thread worker([&] { context.Post([] {}); });
    context.WaitForPostsPast(seen, std::chrono::steady_clock::now() + std::chrono::seconds(10));
    EXPECT_GT(context.PostCount(), seen);
    worker.join();
    EXPECT_EQ(context.Drain(), 1u);
}
