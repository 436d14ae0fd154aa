/*
 * Checks when coroutine frames are freed, by counting a local object that lives in each of them.
 * The awaited promise owns the frame it will resume, and the promise a routine returns does not. A
 * frame therefore goes when its routine ends, or when the last reference to what it waits on is
 * dropped, even if the routine never completes.
 */
#include "core/asyncs/Promise.h"
#include "core/asyncs/PromiseCancellationToken.h"
#include "core/asyncs/PromiseCompletionSource.h"

#include "platform/engine/MainThreadContext.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Halvo::Core::Asyncs;

namespace {

// Lives in a routine's frame; the count tells whether frames were freed.
struct Counted {
    static inline int alive = 0;
    Counted() { ++alive; }
    // Without copies, each counted object stands for exactly one frame.
    Counted(const Counted&) = delete;
    ~Counted() { --alive; }
};

// The flag is a reference kept in the frame, so it must outlive the routine.
Promise<> Holding(Promise<> wait, bool& ranOn) {
    Counted local;
    co_await std::move(wait);
    ranOn = true;
}

Promise<> Holding(Promise<> wait) {
    Counted local;
    co_await std::move(wait);
}

Promise<int> HoldingValue(Promise<int> wait) {
    Counted local;
    co_return co_await std::move(wait);
}

class PromiseFrameLifetime : public testing::Test {
protected:
    void SetUp() override { Counted::alive = 0; }
    // A queued yield can still hold a frame, so the queue is emptied before the count is read.
    void TearDown() override {
        Engine::MainThreadContext::Main().Clear();
        EXPECT_EQ(Counted::alive, 0) << "a frame outlived the test";
    }
};

} // namespace

TEST_F(PromiseFrameLifetime, FinishedRoutinesFreeTheirFrames) {
    Promise<> done;
    done.SetResult();
    Promise<> eager = Holding(done);
    EXPECT_EQ(Counted::alive, 0);

    PromiseCompletionSource<> source;
    bool ranOn = false;
    Promise<> resumed = Holding(source.promise(), ranOn);
    EXPECT_EQ(Counted::alive, 1);
    source.SetResult();
    EXPECT_TRUE(ranOn);
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_TRUE(resumed.GetAwaiter()->IsCompleted());
}

TEST_F(PromiseFrameLifetime, ARoutineNobodyHoldsRunsToItsEndBecauseItsWaitOwnsIt) {
    PromiseCompletionSource<> source;
    bool ranOn = false;
    Holding(source.promise(), ranOn).GetAwaiter(); // the returned promise is dropped at once
    EXPECT_EQ(Counted::alive, 1);
    source.SetResult();
    EXPECT_TRUE(ranOn);
    EXPECT_EQ(Counted::alive, 0);
}

TEST_F(PromiseFrameLifetime, CutOffFramesGoOnceNothingRefersToTheirWait) {
    std::optional<PromiseCompletionSource<>> source{std::in_place};
    PromiseCancellationToken token;
    // Three frames, each waiting on the promise of the next one in, with the source's promise
    // innermost.
    Promise<> outer = Holding(Holding(Holding(source->promise()))).WithToken(token);
    EXPECT_EQ(Counted::alive, 3);

    token.Cancel();
    source->SetResult(); // ignored: the source's promise is cut off
    EXPECT_EQ(Counted::alive, 3) << "the source can still resume the innermost frame";

    // Dropping the source frees the innermost frame, which releases the next wait outwards, and so
    // on: the count falls from 3 to 0.
    source.reset();
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_TRUE(outer.GetAwaiter()->IsTerminated()); // the caller's handle stays usable
}

TEST_F(PromiseFrameLifetime, AFrameWaitingOnAPromiseNobodyCanCompleteIsFreedAtOnce) {
    bool ranOn = false;
    // Only the wait itself refers to the temporary promise, so nothing could ever resume this
    // frame.
    Promise<> routine = Holding(Promise<>(), ranOn);
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_FALSE(ranOn);
    EXPECT_FALSE(routine.GetAwaiter()->IsCompleted());
}

TEST_F(PromiseFrameLifetime, AFrameWhoseSourceIsDroppedUncompletedIsFreed) {
    std::optional<PromiseCompletionSource<int>> source{std::in_place};
    Promise<int> routine = HoldingValue(source->promise());
    EXPECT_EQ(Counted::alive, 1);
    source.reset();
    EXPECT_EQ(Counted::alive, 0);
}

TEST_F(PromiseFrameLifetime, AReplacedContinuationOfAResultPromiseFreesTheEarlierFrame) {
    PromiseCompletionSource<int> source;
    Promise<int> first = HoldingValue(source.promise());
    // A promise with a result keeps a single continuation. Registering another one drops the
    // routine's, and its frame with it.
    source.promise().GetAwaiter()->OnCompleted([] {});
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_FALSE(first.GetAwaiter()->IsCompleted());
}

TEST_F(PromiseFrameLifetime, ATerminatedYieldLeavesNothingOnceItsPassHasRun) {
    // The queued pass still refers to the yielded promise, so the frame stays until Drain even
    // though the routine was terminated.
    Promise<> routine = Holding(Promise<>::Yield());
    EXPECT_EQ(Counted::alive, 1);
    routine.Terminate();
    Engine::MainThreadContext::Main().Drain();
    EXPECT_EQ(Counted::alive, 0);
}
