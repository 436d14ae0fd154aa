/*
 * Runs StaticEvent from several threads: subscribing and unsubscribing at once must lose no
 * change, and raising must work while the list changes. The outcome depends on timing, so a single
 * passing run is weaker evidence than a failing one.
 */
#include "platform/runtime/StaticEvent.h"

#include <atomic>
#include <barrier>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using namespace Runtime;

// Subscribers racing on one event must not lose each other's changes.
TEST(StaticEvent, ConcurrentSubscribesAndUnsubscribesAllTakeEffect) {
    constexpr int threadCount = 8;
    constexpr int perThread = 200;
    StaticEvent<> event;
    std::atomic<int> calls = 0;
    // Handlers are made before any thread starts and kept, since unsubscribing needs the same ones
    // again. Each thread reads only its own row.
    std::vector<std::vector<StaticEvent<>::Handler>> handlers(threadCount);
    for (auto& own : handlers)
        for (int i = 0; i < perThread; ++i) own.emplace_back([&calls] { ++calls; });

    auto runAll = [&](auto action) {
        // The barrier lets the threads begin together, for more overlap. It is declared before
        // them so that it outlives them: the jthreads are destroyed first, and that joins them, so
        // runAll returns only when all the work is done.
        std::barrier start(threadCount);
        std::vector<std::jthread> threads;
        for (int t = 0; t < threadCount; ++t)
            threads.emplace_back([&, t] {
                start.arrive_and_wait();
                for (const auto& handler : handlers[t]) action(handler);
            });
    };

    runAll([&](const StaticEvent<>::Handler& h) { event.Subscribe(h); });
    EXPECT_EQ(event.Count(), static_cast<std::size_t>(threadCount * perThread));
    event.Raise();
    EXPECT_EQ(calls.load(), threadCount * perThread);

    runAll([&](const StaticEvent<>::Handler& h) { EXPECT_TRUE(event.Unsubscribe(h)); });
    EXPECT_TRUE(event.Empty());
}

TEST(StaticEvent, RaisesWhileOtherThreadsSubscribeSeeWholeLists) {
    StaticEvent<int> event;
    std::atomic<int> total = 0;
    std::atomic<bool> done = false;
    std::jthread raiser([&] {
        while (!done) event.Raise(1);
    });
    std::vector<ScopedSubscription> subscriptions;
    for (int i = 0; i < 500; ++i) subscriptions.push_back(event.SubscribeScoped([&total](int x) { total += x; }));
    subscriptions.clear();
    // Must be set before the join, or the raising loop would never end. The total is not checked,
    // because the number of raises depends on timing.
    done = true;
    raiser.join();
    EXPECT_TRUE(event.Empty());
}
