/*
 * Tests the producing side of a promise: how a source hears of terminations, what becomes of
 * results set afterwards, and how it is completed and emptied in one call. Copies of a source
 * share one promise, and that promise can outlive them.
 */
#include "core/asyncs/Promise.h"
#include "core/asyncs/PromiseCompletionSource.h"

#include <gtest/gtest.h>

#include <string>

using namespace Halvo::Core::Asyncs;

TEST(PromiseCompletionSource, TerminateFollowsEveryTerminationOfItsPromiseAndBlocksLaterResults) {
    PromiseCompletionSource<int> source;
    int terminates = 0;
    source.terminate().Subscribe([&] { ++terminates; });
    Promise<> parent;
    parent.AddTerminateListener(source.promise().GetAwaiter());

    // Termination arriving from a parent leaves the promise terminated but not completed, and the
    // result set next is ignored.
    parent.Terminate(); // through the cascade: cut off
    EXPECT_EQ(terminates, 1);
    source.SetResult(5);
    EXPECT_FALSE(source.promise().GetAwaiter()->IsCompleted());

    // Each direct call raises the event again, giving 1 + 2 = 3. The promise now completes with
    // the default 0, and the later 5 does not replace it.
    source.promise().Terminate();
    source.promise().Terminate();
    EXPECT_EQ(terminates, 3);
    source.SetResult(5);
    EXPECT_EQ(source.promise().GetAwaiter()->GetResult(), 0);
}

TEST(PromiseCompletionSource, SafeCompleteAndNullEmptiesTheVariableBeforeTheContinuationRuns) {
    PromiseCompletionSource<> pending;
    // This copy keeps access to the promise after the other variable has been emptied.
    PromiseCompletionSource<> seen = pending;
    bool emptyWhenResumed = false;
    pending.promise().GetAwaiter()->OnCompleted([&] { emptyWhenResumed = !pending; });

    // The continuation runs within this call and already finds the variable empty, so it could
    // store a new source there without having it wiped afterwards.
    PromiseCompletionSource<>::SafeCompleteAndNull(pending);
    EXPECT_TRUE(emptyWhenResumed);
    EXPECT_TRUE(seen.promise().GetAwaiter()->IsCompleted());
    EXPECT_NO_THROW(PromiseCompletionSource<>::SafeCompleteAndNull(pending)); // holds none now

    PromiseCompletionSource<std::string> named;
    auto promise = named.promise();
    PromiseCompletionSource<std::string>::SafeCompleteAndNull(named, "done");
    EXPECT_FALSE(named);
    EXPECT_EQ(promise.GetAwaiter()->GetResult(), "done");
}

TEST(PromiseCompletionSource, TerminateReachesTheSourceBeforeThePromisesOwnSubscribers) {
    PromiseCompletionSource<> source;
    Promise<> promise = source.promise();
    std::string order;
    promise.terminate().Subscribe([&] { order += "promise "; });
    // Subscribed second yet heard first, so the order does not depend on who subscribed earlier.
    source.terminate().Subscribe([&] { order += "source "; });
    promise.Terminate();
    EXPECT_EQ(order, "source promise ");
}

TEST(PromiseCompletionSource, AGoneSourceHearsNothingOfLaterTerminations) {
    Promise<> promise;
    int terminates = 0;
    {
        PromiseCompletionSource<> source;
        source.terminate().Subscribe([&] { ++terminates; });
        // Only the promise leaves the block. The source is destroyed with its subscriber, while
        // the promise can still be terminated.
        promise = source.promise();
    }
    promise.Terminate();
    EXPECT_EQ(terminates, 0);
    EXPECT_TRUE(promise.GetAwaiter()->IsTerminated());
}
