/*
 * Checks that cancelling a source runs the callbacks registered through its token a single time
 * and in registration order, and that a dropped registration takes its callback with it. The tests
 * keep what Register returns in a variable, because the callback stays registered no longer than
 * that object lives.
 */
#include "platform/engine/CancellationToken.h"

#include "platform/runtime/Log.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

using Engine::CancellationToken;
using Engine::CancellationTokenSource;

TEST(CancellationToken, CancelRunsLiveRegistrationsInOrderOnce) {
    Runtime::LogCapture log;
    CancellationTokenSource source;
    auto token = source.Token();
    std::vector<int> calls;
    auto first = token.Register([&] { calls.push_back(1); });
    // Sits between the counting callbacks, so the 3 in the expected {1, 3} also proves that a
    // throw is logged and does not stop the callbacks after it.
    auto failing = token.Register([] { throw std::runtime_error("callback failed"); });
    auto dropped = token.Register([&] { calls.push_back(2); });
    auto third = token.Register([&] { calls.push_back(3); });
    dropped.Unregister();

    EXPECT_FALSE(token.IsCancellationRequested());
    source.Cancel();
    source.Cancel();
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(source.IsCancellationRequested());
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Exception, "callback failed"));

    auto late = token.Register([&] { calls.push_back(4); });
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 4})) << "registering after cancellation runs at once";
}

TEST(CancellationToken, RegistrationEndsWithItsScopeAndDefaultTokenNeverCancels) {
    CancellationTokenSource source;
    int calls = 0;
    { auto scoped = source.Token().Register([&] { ++calls; }); }
    source.Cancel();
    EXPECT_EQ(calls, 0);

    CancellationToken none;
    auto registration = none.Register([&] { ++calls; });
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_EQ(calls, 0);
}
