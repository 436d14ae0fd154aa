/*
 * Follows a cancellation token and the promises attached to it through WithToken. Cancel raises
 * terminate on those attached at that moment, and an attachment ends when its promise completes,
 * is terminated or is destroyed. The token's subscriber count makes that detaching visible.
 */
#include "core/asyncs/Promise.h"
#include "core/asyncs/PromiseCancellationToken.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Halvo::Core::Asyncs;

namespace {

// Counts terminate events, not whether the promise ended. The subscription captures this, so an
// instance must stay where it was constructed and not be copied or moved.
struct Watched {
    Promise<> promise;
    int terminates = 0;
    Watched() {
        promise.terminate().Subscribe([this] { ++terminates; });
    }
};

} // namespace

TEST(PromiseCancellationToken, CancelTerminatesEveryAttachedPromiseInAttachmentOrder) {
    PromiseCancellationToken token;
    std::vector<std::string> order;
    Promise<> first, second;
    Promise<bool> third;
    first.WithToken(token).terminate().Subscribe([&] { order.push_back("first"); });
    second.WithToken(token).terminate().Subscribe([&] { order.push_back("second"); });
    third.WithToken(token).terminate().Subscribe([&] { order.push_back("third"); });
    third.SetResult(true);  // completed before the cancel: detached
    Promise<bool> fourth;
    fourth.WithToken(token).terminate().Subscribe([&] { order.push_back("fourth"); });

    token.Cancel();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "fourth"}));
    EXPECT_TRUE(first.GetAwaiter()->IsTerminated() && first.GetAwaiter()->IsCompleted());
    EXPECT_FALSE(third.GetAwaiter()->IsTerminated());
    EXPECT_TRUE(third.GetAwaiter()->GetResult());
    // A terminated promise counts as completed and yields the default value, false here, while the
    // third keeps the true it was given.
    EXPECT_FALSE(fourth.GetAwaiter()->GetResult());
}

TEST(PromiseCancellationToken, TheFirstOfTwoTokensDetachesThePromiseFromBoth) {
    PromiseCancellationToken a, b;
    Watched watched;
    watched.promise.WithToken(a).WithToken(b);

    a.Cancel();
    b.Cancel();
    EXPECT_EQ(watched.terminates, 1);
    // Termination through the first token also removed the subscription at the second, so
    // cancelling that one finds nobody to reach.
    EXPECT_EQ(b.cancel().Count(), 0u);
}

TEST(PromiseCancellationToken, CancelsOnlyThePromisesAttachedAtThatMoment) {
    PromiseCancellationToken token;
    EXPECT_NO_THROW(token.Cancel());

    Watched early;
    early.promise.WithToken(token);
    token.Cancel();
    // Cancel leaves no lasting state: a promise attached afterwards is untouched until the next
    // Cancel, and the early one is not terminated again.
    Watched late;
    late.promise.WithToken(token);
    token.Cancel();
    EXPECT_EQ(early.terminates, 1);
    EXPECT_EQ(late.terminates, 1);
}

TEST(PromiseCancellationToken, APromiseCompletedDuringTheSameCancelIsStillTerminatedInIt) {
    PromiseCancellationToken token;
    Watched first, second;
    first.promise.WithToken(token);
    second.promise.WithToken(token);
    // The second promise gets its result while Cancel is still working through the attachments.
    // Completion normally detaches a promise, but that comes too late for a Cancel already under
    // way.
    first.promise.finish().Subscribe([&](Promise<>) { second.promise.SetResult(); });

    token.Cancel();
    EXPECT_EQ(second.terminates, 1);
    EXPECT_TRUE(second.promise.GetAwaiter()->IsTerminated());
}

// Attachments are not merged: each one raises terminate, even though the first has already ended
// the promise.
TEST(PromiseCancellationToken, AttachingTwiceTerminatesTwice) {
    PromiseCancellationToken token;
    Watched watched;
    watched.promise.WithToken(token).WithToken(token);
    token.Cancel();
    EXPECT_EQ(watched.terminates, 2);
}

TEST(PromiseCancellationToken, DoesNotKeepPromisesAliveAndForgetsThemWhenTheyGo) {
    PromiseCancellationToken token;
    // The optional lets the test destroy the promise while the token lives on.
    std::optional<Promise<>> promise{std::in_place};
    promise->WithToken(token);
    EXPECT_EQ(token.cancel().Count(), 1u);
    promise.reset();
    EXPECT_EQ(token.cancel().Count(), 0u);
    EXPECT_NO_THROW(token.Cancel());
}

// A missing token is accepted by a promise without a value, which returns itself, but rejected by
// one with a value. Cancelling through an empty token throws as well.
TEST(PromiseCancellationToken, NoToken) {
    Watched watched;
    Promise<>& same = watched.promise.WithToken(nullptr);
    EXPECT_EQ(&same, &watched.promise);

    Promise<int> result;
    EXPECT_THROW(result.WithToken(nullptr), std::invalid_argument);
    PromiseCancellationToken none = nullptr;
    EXPECT_THROW(none.Cancel(), std::logic_error);
}
