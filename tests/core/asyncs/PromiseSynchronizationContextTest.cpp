/*
 * Checks how the two contexts run their requests: Send calls back at once, while Post queues until
 * the main thread's queue is drained or, for the internal context, until Update. A pass takes only
 * what was queued when it began. The last test runs a single WorkRequest by hand.
 */
#include "core/asyncs/PromiseSynchronizationContext.h"
#include "core/asyncs/PromiseSynchronizationContextInternal.h"

#include "platform/engine/MainThreadContext.h"

#include <gtest/gtest.h>

#include <any>
#include <latch>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Halvo::Core::Asyncs;

namespace {
using Trace = std::vector<std::string>;

// The state has to hold a std::string. Passing a bare literal would store a const char* and make
// any_cast throw, hence the explicit std::string at the calls.
SendOrPostCallback Record(Trace& trace) {
    return [&trace](const std::any& state) { trace.push_back(std::any_cast<std::string>(state)); };
}
} // namespace

TEST(PromiseSynchronizationContext, SendRunsInlineAndPostWaitsForTheNextPass) {
    auto& main = Engine::MainThreadContext::Main();
    // The main context is shared by the whole process, so leftovers of earlier tests are removed
    // first.
    main.Clear();
    Trace trace;
    PromiseSynchronizationContext::Current().Post(Record(trace), std::string("posted"));
    PromiseSynchronizationContext::Current().Send(Record(trace), std::string("sent"));
    EXPECT_EQ(trace, Trace{"sent"});

    main.Drain();
    EXPECT_EQ(trace, (Trace{"sent", "posted"}));
}

TEST(PromiseSynchronizationContextInternal, UpdateRunsTheQueueInOrderAndLeavesLaterPostsForTheNextUpdate) {
    PromiseSynchronizationContextInternal context;
    Trace trace;
    context.Post(Record(trace), std::string("a"));
    context.Post(
        [&](const std::any&) {
            trace.push_back("b");
            context.Post(Record(trace), std::string("posted while draining"));
        },
        {});
    context.Send(Record(trace), std::string("sent"));
    EXPECT_EQ(trace, Trace{"sent"});

    context.Update();
    EXPECT_EQ(trace, (Trace{"sent", "a", "b"}));
    context.Update();
    EXPECT_EQ(trace.back(), "posted while draining");
}

// The failing request is already off the queue when its exception leaves Update, so the next
// Update does not repeat it and goes on with "after".
TEST(PromiseSynchronizationContextInternal, AThrowingRequestLeavesTheRestForTheNextUpdate) {
    PromiseSynchronizationContextInternal context;
    Trace trace;
    context.Post([](const std::any&) { throw std::runtime_error("bad request"); }, {});
    context.Post(Record(trace), std::string("after"));

    EXPECT_THROW(context.Update(), std::runtime_error);
    EXPECT_TRUE(trace.empty());
    context.Update();
    EXPECT_EQ(trace, Trace{"after"});
}

TEST(WorkRequest, SignalsAfterItsCallbackRan) {
    Trace trace;
    auto signal = std::make_shared<std::latch>(1);
    WorkRequest request{Record(trace), std::string("run"), signal};
    request.Invoke();
    EXPECT_EQ(trace, Trace{"run"});
    // The latch starts at 1, so it is open only if Invoke counted it down.
    EXPECT_TRUE(signal->try_wait());
}
