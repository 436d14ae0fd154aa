/*
 * Exercises coroutines that return a Promise: how they start, suspend, resume, fail and are
 * terminated. A routine runs inside the call that creates it up to its first pending wait, and
 * runs on inside the call that completes that wait, so results can be checked right after each
 * call without draining a queue. Completion and errors travel outwards from the source to the
 * waiting routines; termination travels inwards, from a routine down through its waits to the
 * source. A wait cut off in this way ignores a later result but still reacts to a termination or
 * an exception.
 */
#include "core/asyncs/Promise.h"
#include "core/asyncs/PromiseCancellationToken.h"
#include "core/asyncs/PromiseCompletionSource.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Halvo::Core::Asyncs;

namespace {

using Trace = std::vector<std::string>;

Promise<> Completed() {
    Promise<> promise;
    promise.SetResult();
    return promise;
}

Promise<int> CompletedWith(int value) {
    Promise<int> promise;
    promise.SetResult(value);
    return promise;
}

// The awaited promise is taken by value and so lives in the frame, but the trace is a reference
// and must outlive the routine, even an abandoned one.
Promise<> AwaitOne(Promise<> wait, Trace& trace, std::string name) {
    trace.push_back(name + " waits");
    co_await std::move(wait);
    trace.push_back(name + " resumed");
}

// Returns value + 1 so that a routine resumed with the default 0 ends with 1 and can be told from
// one that never ran on and kept its default 0.
Promise<int> AwaitValue(Promise<int> wait, Trace& trace) {
    int value = co_await std::move(wait);
    trace.push_back("got " + std::to_string(value));
    co_return value + 1;
}

// The awaiter of something that is not a promise and cannot take termination, like a platform task's.
struct TaskLikeAwaiter {
    bool IsCompleted() const { return true; }
    void OnCompleted(Continuation) {}
    void GetResult() {}
};
struct TaskLike {
    std::shared_ptr<TaskLikeAwaiter> GetAwaiter() const { return std::make_shared<TaskLikeAwaiter>(); }
};

static_assert(PromiseAwaitable<Promise<>>);
static_assert(PromiseAwaitable<Promise<bool>>);
static_assert(!PromiseAwaitable<TaskLike>, "awaiters that cannot take termination are refused");
static_assert(!PromiseAwaitable<int>);

} // namespace

TEST(PromiseMethodBuilder, RunsEagerlyAndAlreadyCompletedWaitsDoNotSuspend) {
    Trace trace;
    auto routine = [&]() -> Promise<int> {
        trace.push_back("start");
        co_await Completed();
        int value = co_await CompletedWith(4);
        trace.push_back("end");
        co_return value;
    };
    Promise<int> promise = routine();
    EXPECT_EQ(trace, (Trace{"start", "end"}));
    ASSERT_TRUE(promise.GetAwaiter()->IsCompleted());
    EXPECT_EQ(promise.GetAwaiter()->GetResult(), 4);
}

// SetResult(6) resumes the routine before it returns: the trace already holds "got 6" and the
// result is 6 + 1 = 7.
TEST(PromiseMethodBuilder, RunsToTheFirstPendingWaitAndResumesInsideTheCompletingCall) {
    Trace trace;
    PromiseCompletionSource<int> source;
    Promise<int> promise = AwaitValue(source.promise(), trace);
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(promise.GetAwaiter()->IsCompleted());

    source.SetResult(6);
    EXPECT_EQ(trace, Trace{"got 6"});
    EXPECT_EQ(promise.GetAwaiter()->GetResult(), 7);
}

// A plain promise takes any number of waiting routines. Its finish event is raised first, then the
// continuations run in the order they were registered.
TEST(PromiseMethodBuilder, SeveralRoutinesAwaitingOnePlainPromiseResumeInOrderAfterFinish) {
    Trace trace;
    PromiseCompletionSource<> source;
    source.promise().finish().Subscribe([&](Promise<>) { trace.push_back("finish"); });
    auto first = AwaitOne(source.promise(), trace, "first");
    auto second = AwaitOne(source.promise(), trace, "second");

    source.SetResult();
    EXPECT_EQ(trace, (Trace{"first waits", "second waits", "finish", "first resumed", "second resumed"}));
    EXPECT_TRUE(first.GetAwaiter()->IsCompleted());
    EXPECT_TRUE(second.GetAwaiter()->IsCompleted());
}

TEST(PromiseMethodBuilder, AnExceptionBeforeTheFirstWaitFaultsThePromiseInsteadOfThrowing) {
    auto routine = []() -> Promise<> {
        throw std::runtime_error("broken");
        // Never reached, but it makes the lambda a coroutine; without it the exception would leave
        // the call as an ordinary throw.
        co_return;
    };
    Promise<> promise = routine();
    // A faulted promise counts as completed; the error shows only in GetResult.
    ASSERT_TRUE(promise.GetAwaiter()->IsCompleted());
    EXPECT_THROW(promise.GetAwaiter()->GetResult(), std::runtime_error);
}

TEST(PromiseMethodBuilder, ErrorsTravelUpTheWaitsAsTheSameObjectAnyNumberOfTimes) {
    PromiseCompletionSource<> source;
    auto inner = [](Promise<> wait) -> Promise<int> {
        co_await std::move(wait);
        throw std::runtime_error("inner failed");
    };
    Trace trace;
    auto outer = [&](Promise<int> wait) -> Promise<> {
        co_await std::move(wait);
        trace.push_back("after the failed wait");
    };
    // The one SetResult below resumes inner, whose exception faults its promise; that resumes
    // outer, where co_await rethrows and faults the outer promise too.
    Promise<> promise = outer(inner(source.promise()));
    source.SetResult();

    EXPECT_TRUE(trace.empty());
    // Comparing addresses tells one kept exception object from a copy made for each rethrow.
    const std::runtime_error* caught = nullptr;
    for (int attempt = 0; attempt < 3; ++attempt) {
        try {
            promise.GetAwaiter()->GetResult();
            ADD_FAILURE() << "GetResult returned instead of rethrowing";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "inner failed");
            if (caught) {
                EXPECT_EQ(&error, caught) << "a different exception object on attempt " << attempt;
            }
            caught = &error;
        }
    }
}

// Whoever waits on a terminated routine carries on as after a normal completion, while the routine
// itself stays suspended at its wait.
TEST(PromiseMethodBuilder, TerminatingTheRoutineResumesItsAwaiterAndAbandonsTheRoutine) {
    Trace trace;
    PromiseCompletionSource<> source;
    Promise<> routine = AwaitOne(source.promise(), trace, "routine");
    Promise<> caller = AwaitOne(routine, trace, "caller");

    routine.Terminate();
    EXPECT_EQ(trace, (Trace{"routine waits", "caller waits", "caller resumed"}));
    EXPECT_NO_THROW(caller.GetAwaiter()->GetResult());

    source.SetResult(); // the wait was cut off: this reaches nothing
    EXPECT_EQ(trace.back(), "caller resumed");
    // This is how a cut-off promise looks: terminated but not completed. A promise terminated
    // directly is both, as the cascade tests check on the outer one.
    EXPECT_FALSE(source.promise().GetAwaiter()->IsCompleted());
    EXPECT_TRUE(source.promise().GetAwaiter()->IsTerminated());
}

// Termination does not travel up to the waiting routine. It resumes with int's default, records
// "got 0" and completes normally with 0 + 1 = 1.
TEST(PromiseMethodBuilder, TerminatingTheAwaitedPromiseResumesTheRoutineWithTheDefaultValue) {
    Trace trace;
    PromiseCompletionSource<int> source;
    Promise<int> routine = AwaitValue(source.promise(), trace);

    source.promise().Terminate();
    EXPECT_EQ(trace, Trace{"got 0"});
    EXPECT_FALSE(routine.GetAwaiter()->IsTerminated());
    EXPECT_EQ(routine.GetAwaiter()->GetResult(), 1);
}

// Outer waits on Middle, which waits on Inner, which waits on a completion source.
class TerminationCascade : public testing::Test {
protected:
    // A member coroutine: its frame keeps this, so the fixture has to outlive any resumption.
    Promise<> Level(Promise<> wait, std::string name) {
        co_await std::move(wait);
        trace.push_back(name + " ran on");
    }

    // Each routine has already run to its wait when its subscriber is added. The local promises
    // may go at the end of SetUp, because the chain of waits keeps what it needs.
    void SetUp() override {
        source.terminate().Subscribe([this] { trace.push_back("source terminate"); });
        Promise<> inner = Level(source.promise(), "inner");
        inner.terminate().Subscribe([this] { trace.push_back("inner terminate"); });
        Promise<> middle = Level(inner, "middle");
        middle.terminate().Subscribe([this] { trace.push_back("middle terminate"); });
        // Only the outermost promise gets the token, so cancelling enters the chain at the top.
        outer = Level(middle, "outer").WithToken(token);
        outer.terminate().Subscribe([this] { trace.push_back("outer terminate"); });
        outer.finish().Subscribe([this](Promise<>) { trace.push_back("outer finish"); });
    }

    // Declared first and therefore destroyed last, after the promises whose callbacks write to it.
    Trace trace;
    PromiseCompletionSource<> source;
    PromiseCancellationToken token;
    Promise<> outer;
};

// The whole chain is told of the termination before the outer promise raises finish.
TEST_F(TerminationCascade, ReachesEveryLevelOutermostFirstAndTheSourceLast) {
    token.Cancel();
    EXPECT_EQ(trace, (Trace{"outer terminate", "middle terminate", "inner terminate", "source terminate",
                            "outer finish"}));
    EXPECT_TRUE(outer.GetAwaiter()->IsCompleted());
    EXPECT_NO_THROW(outer.GetAwaiter()->GetResult());
}

TEST_F(TerminationCascade, NoCodeAfterTheWaitsRunsWhenTheSourceLaterSucceeds) {
    token.Cancel();
    trace.clear();
    source.SetResult();
    EXPECT_TRUE(trace.empty());
}

// Unlike SetResult, a direct Terminate still acts on a cut-off promise: it raises the terminate
// event again and resumes the waiting routine.
TEST_F(TerminationCascade, ACutOffWaitTerminatedLaterResumesOnlyTheRoutineWaitingOnIt) {
    token.Cancel();
    trace.clear();
    source.promise().Terminate();
    // Inner runs on, but its own promise is cut off, so its end completes nothing and Middle stays abandoned.
    EXPECT_EQ(trace, (Trace{"source terminate", "inner ran on"}));
}

// An exception also gets through to a cut-off wait. The routine resumes only to have co_await
// rethrow, so the line after it is skipped, and the error is recorded on a promise that was
// already terminated.
TEST(PromiseMethodBuilder, ACutOffWaitFaultedLaterResumesTheRoutineAndRecordsItsError) {
    PromiseCompletionSource<> source;
    bool ranOn = false;
    auto routine = [&](Promise<> wait) -> Promise<> {
        co_await std::move(wait);
        ranOn = true;
    };
    Promise<> promise = routine(source.promise());
    promise.Terminate();

    source.promise().SetException(std::make_exception_ptr(std::runtime_error("late failure")));
    EXPECT_FALSE(ranOn);
    EXPECT_TRUE(promise.GetAwaiter()->IsTerminated());
    EXPECT_THROW(promise.GetAwaiter()->GetResult(), std::runtime_error);
}

TEST(PromiseMethodBuilder, AResultRoutineEndingAfterItsPromiseWasTerminatedKeepsTheDefault) {
    PromiseCompletionSource<int> source;
    Trace trace;
    Promise<int> promise = AwaitValue(source.promise(), trace);
    promise.Terminate();

    source.promise().Terminate(); // resumes the abandoned routine, which then returns 1
    EXPECT_EQ(trace, Trace{"got 0"});
    // The routine's 1 is dropped because its promise had been terminated, so the default 0 stays.
    EXPECT_EQ(promise.GetAwaiter()->GetResult(), 0);
}

// A routine registers each pending wait to be told of its termination. Suspending on the second
// wait removes the first, which is complete by then, so only the second is reached: 0 and 1.
TEST(PromiseMethodBuilder, FinishedWaitsArePrunedAtTheNextSuspension) {
    PromiseCompletionSource<> first, second;
    int firstTerminates = 0, secondTerminates = 0;
    first.terminate().Subscribe([&] { ++firstTerminates; });
    second.terminate().Subscribe([&] { ++secondTerminates; });
    auto routine = [](Promise<> a, Promise<> b) -> Promise<> {
        co_await std::move(a);
        co_await std::move(b);
    };
    Promise<> promise = routine(first.promise(), second.promise());
    first.SetResult();

    promise.Terminate();
    EXPECT_EQ(firstTerminates, 0);
    EXPECT_EQ(secondTerminates, 1);
}

// After its last wait the routine does not suspend again, so nothing prunes that wait and it still
// hears of the termination.
TEST(PromiseMethodBuilder, TerminatingAFinishedRoutineStillReachesItsLastWait) {
    PromiseCompletionSource<> source;
    int terminates = 0;
    source.terminate().Subscribe([&] { ++terminates; });
    Trace trace;
    Promise<> promise = AwaitOne(source.promise(), trace, "routine");
    source.SetResult();

    promise.Terminate();
    EXPECT_EQ(terminates, 1);
}

// A subscriber that throws while a routine's own promise completes.
TEST(PromiseMethodBuilder, AFailingCompletionCallbackReachesWhoeverResumedTheRoutine) {
    PromiseCompletionSource<> source;
    Trace trace;
    Promise<> promise = AwaitOne(source.promise(), trace, "routine");
    promise.finish().Subscribe([](Promise<>) { throw std::logic_error("bad subscriber"); });

    // The routine completes its promise inside SetResult, so the subscriber's exception comes out
    // there. It does not fault the promise, which is already marked completed when finish is
    // raised.
    EXPECT_THROW(source.SetResult(), std::logic_error);
    EXPECT_EQ(trace.back(), "routine resumed");
    EXPECT_TRUE(promise.GetAwaiter()->IsCompleted());
}
