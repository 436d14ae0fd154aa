#include "platform/engine/Task.h"

#include "platform/engine/MainThreadContext.h"
#include "platform/engine/RealClock.h"
#include "platform/engine/TaskCombinators.h"
#include "platform/engine/TaskCompletionSource.h"

#include <atomic>
#include <gtest/gtest.h>
#include <optional>
#include <thread>

using namespace Engine;

// Frames and states that leak are reported by LeakSanitizer under the ci preset; these tests also count the locals
// of coroutine bodies to see when their frames go.
namespace {

struct Counted {
    static inline std::atomic<int> alive = 0; // Task::Run makes some on a worker
    Counted() { ++alive; }
    Counted(const Counted&) { ++alive; }
    ~Counted() { --alive; }
};

class TaskLeakTest : public ::testing::Test {
protected:
    void SetUp() override {
        context.BindToCurrentThread();
        context.Clear();
        Counted::alive = 0;
    }
    void TearDown() override {
        context.Clear();
        EXPECT_EQ(Counted::alive, 0);
    }

    MainThreadContext& context = MainThreadContext::Main();
};

template <class Awaitable>
Task<int> HoldWhileAwaiting(Awaitable awaitable) {
    Counted local;
    co_await awaitable;
    co_return Counted::alive;
}

Task<int> AliveWhenInnerFinished(Task<int> inner) {
    co_await inner;
    co_return Counted::alive;
}

} // namespace

TEST_F(TaskLeakTest, FinishedFrameIsGoneBeforeItsAwaiterResumes) {
    TaskCompletionSource<> source;
    auto inner = HoldWhileAwaiting(source.Task());
    auto outer = AliveWhenInnerFinished(inner);
    EXPECT_EQ(Counted::alive, 1);
    source.SetResult();
    EXPECT_EQ(inner.GetResult(), 1) << "the body saw its own local";
    EXPECT_EQ(outer.GetResult(), 0) << "the inner frame was destroyed before the outer resumed";
}

TEST_F(TaskLeakTest, DroppingThePendingSourceFreesTheFramesWaitingOnIt) {
    std::optional<TaskCompletionSource<>> source(std::in_place);
    auto inner = HoldWhileAwaiting(source->Task());
    auto outer = HoldWhileAwaiting(inner);
    auto all = HoldWhileAwaiting(WhenAll(std::vector{inner, Task<int>::FromResult(0)}));
    EXPECT_EQ(Counted::alive, 3);

    source.reset();
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_EQ(inner.Status(), TaskStatus::Running);
    EXPECT_EQ(outer.Status(), TaskStatus::Running);
    EXPECT_EQ(all.Status(), TaskStatus::Running);
}

TEST_F(TaskLeakTest, ClearingTheContextFreesFramesWaitingOnIt) {
    RealClock::Manual clock;
    TaskCompletionSource<> fromWorker;
    auto delayed = HoldWhileAwaiting(Task<>::Delay(1000));
    auto yielded = HoldWhileAwaiting(Task<>::Yield());
    auto posted = HoldWhileAwaiting(fromWorker.Task());
    std::thread([fromWorker] { fromWorker.SetResult(); }).join();
    EXPECT_EQ(Counted::alive, 3);

    context.Clear();
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_FALSE(delayed.IsCompleted());
    EXPECT_FALSE(yielded.IsCompleted());
    EXPECT_FALSE(posted.IsCompleted());
}

TEST_F(TaskLeakTest, CompletedWorkAndCombinatorsLeaveNothingBehind) {
    TaskCompletionSource<int> first;
    TaskCompletionSource<int> second;
    auto any = WhenAny(std::vector{first.Task(), second.Task()});
    auto all = HoldWhileAwaiting(WhenAll(first.Task(), second.Task()));
    auto run = HoldWhileAwaiting(Task<Counted>::Run([] { return Counted(); }));
    second.SetResult(2);
    first.SetException(std::make_exception_ptr(std::runtime_error("x")));
    ASSERT_TRUE(DrainUntilCompleted(run));
    EXPECT_TRUE(any.IsCompleted());
    EXPECT_TRUE(all.IsFaulted());
}
