/*
 * Covers the promise itself: yielding to the main thread's queue, its finish and terminate events,
 * continuations, listeners that are told of its termination, and moved-from handles. Completing
 * sets the flag, raises finish and then runs the continuations; terminating raises terminate,
 * passes it on to the listeners, and only then dispatches in the same way. The failure tests fix
 * what remains when a callback throws between these steps.
 */
#include "core/asyncs/Promise.h"

#include "platform/engine/MainThreadContext.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Halvo::Core::Asyncs;

namespace {

using Trace = std::vector<std::string>;

Promise<> AfterYield(Trace& trace) {
    co_await Promise<>::Yield();
    trace.push_back("resumed");
}

class PromiseYield : public testing::Test {
protected:
    // A yield leaves an entry in the shared main queue; clearing it keeps one test's entry from
    // running in the next.
    void TearDown() override { Engine::MainThreadContext::Main().Clear(); }
};

} // namespace

TEST_F(PromiseYield, CompletesOnTheNextPassOfTheMainThreadQueue) {
    Trace trace;
    Promise<> routine = AfterYield(trace);
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(routine.GetAwaiter()->IsCompleted());

    Engine::MainThreadContext::Main().Drain();
    EXPECT_EQ(trace, Trace{"resumed"});
    EXPECT_TRUE(routine.GetAwaiter()->IsCompleted());
}

// Terminate already dispatches finish, so the queued pass must not raise it a second time: the
// count stays at 1.
TEST_F(PromiseYield, TerminatedBeforeItsPassLeavesThePassNothingToDo) {
    Promise<> yield = Promise<>::Yield();
    int dispatches = 0;
    yield.finish().Subscribe([&](Promise<>) { ++dispatches; });
    yield.Terminate();
    EXPECT_EQ(dispatches, 1);

    Engine::MainThreadContext::Main().Drain();
    EXPECT_EQ(dispatches, 1);
}

TEST(Promise, ReportFinishRaisesFinishWithThePromise) {
    Promise<> promise;
    std::vector<Promise<>> reported;
    promise.finish().Subscribe([&](Promise<> finished) { reported.push_back(finished); });
    promise.ReportFinish();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], promise);
    // ReportFinish only raises the event; it does not complete the promise.
    EXPECT_FALSE(promise.GetAwaiter()->IsCompleted());
}

TEST(Promise, WithTerminateSubscribesAndReturnsTheSamePromise) {
    Promise<> promise;
    int terminates = 0;
    // Comparing addresses shows that a reference to the promise itself comes back, which allows
    // chaining.
    EXPECT_EQ(&promise.WithTerminate([&] { ++terminates; }), &promise);
    promise.Terminate();
    EXPECT_EQ(terminates, 1);
}

// A continuation is taken off before it runs, so the nested SetResult finds none left. The finish
// event has no such limit and is raised by both calls: one run, two dispatches.
TEST(Promise, ARepeatedCompletionInsideAContinuationDoesNotRunItAgain) {
    Promise<> promise;
    int runs = 0, dispatches = 0;
    promise.finish().Subscribe([&](Promise<>) { ++dispatches; });
    promise.GetAwaiter()->OnCompleted([&] {
        ++runs;
        promise.SetResult();
    });
    promise.SetResult();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(dispatches, 2);
}

// A throwing callback stops the operation where it is; the exception reaches the caller and set flags stay set.
TEST(PromiseFailure, AThrowingFinishSubscriberStopsTheDispatchBeforeTheContinuations) {
    Promise<> promise;
    int runs = 0;
    promise.finish().Subscribe([](Promise<>) { throw std::logic_error("bad finish"); });
    promise.GetAwaiter()->OnCompleted([&] { ++runs; });

    EXPECT_THROW(promise.SetResult(), std::logic_error);
    EXPECT_TRUE(promise.GetAwaiter()->IsCompleted());
    EXPECT_EQ(runs, 0);
}

TEST(PromiseFailure, AThrowingContinuationLeavesTheLaterOnesRegistered) {
    Promise<> promise;
    Trace trace;
    promise.GetAwaiter()->OnCompleted([&] { trace.push_back("first"); });
    promise.GetAwaiter()->OnCompleted([&] {
        trace.push_back("throws");
        throw std::logic_error("bad continuation");
    });
    promise.GetAwaiter()->OnCompleted([&] { trace.push_back("last"); });

    EXPECT_THROW(promise.SetResult(), std::logic_error);
    EXPECT_EQ(trace, (Trace{"first", "throws"}));
    // A second completion picks up where the first one stopped: "first" and the throwing one are
    // gone, so only "last" runs.
    promise.SetResult();
    EXPECT_EQ(trace, (Trace{"first", "throws", "last"}));
}

TEST(PromiseFailure, AThrowingTerminateSubscriberStopsTheCascadeAndTheDispatch) {
    Promise<> promise, listener;
    int listenerTerminates = 0, runs = 0;
    // The listener is the awaiter of another promise, which is to be terminated along with this
    // one.
    promise.AddTerminateListener(listener.GetAwaiter());
    listener.terminate().Subscribe([&] { ++listenerTerminates; });
    promise.terminate().Subscribe([] { throw std::logic_error("bad terminate"); });
    promise.GetAwaiter()->OnCompleted([&] { ++runs; });

    EXPECT_THROW(promise.Terminate(), std::logic_error);
    EXPECT_TRUE(promise.GetAwaiter()->IsTerminated());
    // Still false because the exception came before the dispatch that completes the promise; the
    // terminated flag had been set earlier.
    EXPECT_FALSE(promise.GetAwaiter()->IsCompleted());
    EXPECT_EQ(listenerTerminates, 0);
    EXPECT_EQ(runs, 0);
}

TEST(PromiseFailure, ProgrammingErrorsAreRefusedWithAnException) {
    Promise<> promise;
    EXPECT_THROW(promise.SetException(nullptr), std::invalid_argument);
    EXPECT_THROW(promise.AddTerminateListener(nullptr), std::invalid_argument);
    EXPECT_THROW(promise.GetAwaiter()->OnCompleted(nullptr), std::invalid_argument);

    // Moving takes the shared state along. The old handle then refuses to be used, and the new one
    // works as before.
    Promise<> moved = std::move(promise);
    EXPECT_THROW(promise.SetResult(), std::logic_error); // NOLINT(bugprone-use-after-move): the point of the test
    EXPECT_NO_THROW(moved.SetResult());
}

TEST(Promise, PruningRemovesOnlyCompletedListenersAndKeepsTheOrder) {
    Promise<> promise;
    Promise<> first, done, last;
    std::vector<std::string> order;
    const std::pair<Promise<>*, std::string> listeners[] = {{&first, "first"}, {&done, "done"}, {&last, "last"}};
    for (const auto& [listener, name] : listeners) {
        promise.AddTerminateListener(listener->GetAwaiter());
        listener->terminate().Subscribe([&order, name = name] { order.push_back(name); });
    }
    // Makes the middle listener complete, so pruning has to close a gap without changing the order
    // of the others.
    done.SetResult();

    promise.RemoveCompleteListeners();
    promise.GetAwaiter()->OnTerminatePromise();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "last"}));
}

// A batch of pending promises stays in the cache: the state of one with one continuation and one wait holds them in
// place, and only what few promises use (more continuations, tokens, terminate subscribers) goes elsewhere.
TEST(Promise, TheSharedStateOfAPlainPromiseStaysSmall) {
    EXPECT_LE(sizeof(Detail::PromiseState<void>), 96u);
    EXPECT_LE(sizeof(Detail::PromiseState<int>), 96u);
}

TEST(Promise, ContinuationsAndListenersBeyondTheFirstRunInTheOrderTheyRegistered) {
    Promise<> promise;
    std::vector<std::string> order;
    // The continuations run long after the loop, so name is captured by value; a reference would
    // dangle.
    for (const char* name : {"a", "b", "c"})
        promise.GetAwaiter()->OnCompleted([&order, name] { order.push_back(name); });
    Promise<> first, second;
    promise.AddTerminateListener(first.GetAwaiter());
    promise.AddTerminateListener(second.GetAwaiter());
    first.terminate().Subscribe([&order] { order.push_back("first"); });
    second.terminate().Subscribe([&order] { order.push_back("second"); });
    // Completes the listener registered first, so that pruning removes the one held in place and
    // must keep the one stored beyond it.
    first.SetResult();
    promise.RemoveCompleteListeners();

    promise.Terminate();
    // Listeners are told before the continuations run, so "second" comes ahead of a, b and c, and
    // the pruned "first" is absent.
    EXPECT_EQ(order, (std::vector<std::string>{"second", "a", "b", "c"}));
}
