#include "platform/engine/Task.h"

#include "platform/engine/MainThreadContext.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Engine;

namespace {

class TaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        context.BindToCurrentThread();
        context.Clear();
    }
    void TearDown() override { context.Clear(); }

    MainThreadContext& context = MainThreadContext::Main();
};

std::string FaultText(const Task<int>& task) {
    try {
        task.GetResult();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no exception";
}

Task<int> AddOne(Task<int> input, std::vector<std::string>& steps) {
    steps.push_back("started");
    int value = co_await input;
    steps.push_back("resumed");
    co_return value + 1;
}

Task<int> Throws(Task<int> input, bool canceled) {
    co_await input;
    if (canceled) throw OperationCanceledException("stopped by the test");
    throw std::runtime_error("body failed");
}

// Coroutines take what they use as parameters: a capturing lambda's captures die with the lambda.
template <class T>
Task<T> NoteResumingThread(Task<T> input, std::thread::id& resumedOn) {
    T value = co_await input;
    resumedOn = std::this_thread::get_id();
    co_return value;
}

Task<> Outer(Task<int> inner, bool& resumedAfterInner) {
    co_await inner;
    resumedAfterInner = true;
}

} // namespace

TEST_F(TaskTest, FactoriesGiveCompletedTasks) {
    struct Case {
        const char* name;
        Task<int> task;
        TaskStatus status;
    };
    const Case cases[] = {
        {"result", Task<int>::FromResult(7), TaskStatus::RanToCompletion},
        {"exception", Task<int>::FromException(std::make_exception_ptr(std::runtime_error("x"))), TaskStatus::Faulted},
        {"canceled", Task<int>::FromCanceled(), TaskStatus::Canceled},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.task.Status(), c.status);
        EXPECT_TRUE(c.task.IsCompleted());
        EXPECT_EQ(c.task.IsCompletedSuccessfully(), c.status == TaskStatus::RanToCompletion);
        EXPECT_EQ(c.task.IsFaulted(), c.status == TaskStatus::Faulted);
        EXPECT_EQ(c.task.IsCanceled(), c.status == TaskStatus::Canceled);
        EXPECT_EQ(c.task.Exception() != nullptr, c.status == TaskStatus::Faulted);
    }
    EXPECT_EQ(Task<int>::FromResult(7).GetResult(), 7);
    EXPECT_TRUE(Task<>::CompletedTask().IsCompletedSuccessfully());
    EXPECT_THROW(Task<int>::FromException(nullptr), std::invalid_argument);
}

TEST_F(TaskTest, GetResultRethrowsTheSameFaultEveryTime) {
    auto task = Task<int>::FromException(std::make_exception_ptr(std::runtime_error("broken")));
    const std::exception* seen[2] = {};
    for (auto& address : seen) {
        try {
            task.GetResult();
        } catch (const std::runtime_error& e) {
            address = &e;
        }
    }
    ASSERT_NE(seen[0], nullptr);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_STREQ(seen[0]->what(), "broken");
}

TEST_F(TaskTest, GetResultOfCanceledThrowsTaskCanceledAndOfRunningIsAProgrammingError) {
    EXPECT_THROW(Task<>::FromCanceled().GetResult(), TaskCanceledException);
    TaskCompletionSource<int> source;
    EXPECT_EQ(source.Task().Status(), TaskStatus::Running);
    EXPECT_THROW(source.Task().GetResult(), std::logic_error);
}

TEST_F(TaskTest, CompletionSourceCompletesOnceAndRefusesSecondTransitions) {
    TaskCompletionSource<int> source;
    source.SetResult(3);
    EXPECT_FALSE(source.TrySetResult(4));
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_FALSE(source.TrySetException(std::make_exception_ptr(std::runtime_error("late"))));
    try {
        source.SetCanceled();
        FAIL() << "a second transition must throw";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(),
                     "An attempt was made to transition a task to a final state when it had already completed.");
    }
    EXPECT_THROW(source.SetException(nullptr), std::invalid_argument);
    EXPECT_EQ(source.Task().GetResult(), 3);

    TaskCompletionSource<> plain;
    auto copy = plain;
    copy.SetResult();
    EXPECT_TRUE(plain.Task().IsCompletedSuccessfully());
    EXPECT_THROW(plain.SetResult(), std::logic_error);
}

TEST_F(TaskTest, CoroutineStartsHotAndResumesInlineWhenCompletedOnFrameThread) {
    std::vector<std::string> steps;
    TaskCompletionSource<int> source;
    auto task = AddOne(source.Task(), steps);
    EXPECT_EQ(steps, std::vector<std::string>{"started"});
    EXPECT_FALSE(task.IsCompleted());

    source.SetResult(41);
    EXPECT_EQ(steps, (std::vector<std::string>{"started", "resumed"}));
    EXPECT_EQ(task.GetResult(), 42);
    EXPECT_EQ(context.Pending(), 0u);
}

TEST_F(TaskTest, AwaitingCompletedTaskDoesNotSuspend) {
    std::vector<std::string> steps;
    auto task = AddOne(Task<int>::FromResult(1), steps);
    EXPECT_EQ(task.GetResult(), 2);
    EXPECT_EQ(steps, (std::vector<std::string>{"started", "resumed"}));
}

TEST_F(TaskTest, CompletionOnWorkerResumesOnFrameThreadAtDrain) {
    TaskCompletionSource<int> source;
    std::thread::id resumedOn;
    auto task = NoteResumingThread(source.Task(), resumedOn);
    std::thread worker([source] { source.SetResult(5); });
    worker.join();
    EXPECT_TRUE(source.Task().IsCompleted());
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(resumedOn, std::thread::id());

    context.Drain();
    EXPECT_EQ(task.GetResult(), 5);
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

TEST_F(TaskTest, EscapingExceptionsFaultOrCancelTheCoroutine) {
    struct Case {
        bool canceled;
        TaskStatus status;
        const char* text;
    };
    for (const auto& c : {Case{false, TaskStatus::Faulted, "body failed"},
                          Case{true, TaskStatus::Canceled, "stopped by the test"}}) {
        TaskCompletionSource<int> source;
        auto task = Throws(source.Task(), c.canceled);
        source.SetResult(0);
        EXPECT_EQ(task.Status(), c.status);
        EXPECT_EQ(FaultText(task), c.text);
        if (c.canceled) {
            EXPECT_THROW(task.GetResult(), TaskCanceledException);
        }
    }
    // Before the first suspension the caller still gets a task, not the exception.
    auto early = Throws(Task<int>::FromResult(0), false);
    EXPECT_TRUE(early.IsFaulted());
}

TEST_F(TaskTest, CancellationPropagatesThroughTwoLevelsOfCoroutines) {
    std::vector<std::string> steps;
    TaskCompletionSource<int> source;
    auto inner = AddOne(source.Task(), steps);
    bool resumedAfterInner = false;
    auto outer = Outer(inner, resumedAfterInner);

    source.SetCanceled();
    EXPECT_TRUE(inner.IsCanceled());
    EXPECT_TRUE(outer.IsCanceled());
    EXPECT_FALSE(resumedAfterInner);
    EXPECT_EQ(steps, std::vector<std::string>{"started"});
    EXPECT_THROW(outer.GetResult(), TaskCanceledException);
}

TEST_F(TaskTest, RunWorksOnAWorkerAndContinuesOnTheFrameThread) {
    std::thread::id resumedOn;
    auto work = Task<std::thread::id>::Run([] { return std::this_thread::get_id(); });
    auto task = NoteResumingThread(work, resumedOn);
    ASSERT_TRUE(DrainUntilCompleted(task));
    EXPECT_NE(task.GetResult(), std::this_thread::get_id());
    EXPECT_EQ(resumedOn, std::this_thread::get_id());

    auto failing = Task<int>::Run([]() -> int { throw std::runtime_error("worker failed"); });
    ASSERT_TRUE(DrainUntilCompleted(failing));
    EXPECT_EQ(FaultText(failing), "worker failed");
    auto canceled = Task<>::Run([] { throw OperationCanceledException(); });
    ASSERT_TRUE(DrainUntilCompleted(canceled));
    EXPECT_TRUE(canceled.IsCanceled());
}

TEST_F(TaskTest, ForgetLogsFaultsOnALaterDrainOnly) {
    struct Case {
        const char* name;
        void (*complete)(TaskCompletionSource<>&);
        std::size_t logged;
    };
    const Case cases[] = {
        {"fault", [](auto& s) { s.SetException(std::make_exception_ptr(std::runtime_error("lost load"))); }, 1},
        {"cancel", [](auto& s) { s.SetCanceled(); }, 0},
        {"success", [](auto& s) { s.SetResult(); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime::LogCapture log;
        TaskCompletionSource<> source;
        Forget(source.Task());
        c.complete(source);
        EXPECT_EQ(log.Count(Runtime::LogLevel::Exception), 0u);
        context.Drain();
        EXPECT_EQ(log.Count(Runtime::LogLevel::Exception), c.logged);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(Runtime::LogLevel::Exception, "lost load"));
        }
    }
    Runtime::LogCapture log;
    Forget(Task<int>::FromException(std::make_exception_ptr(std::runtime_error("already failed"))));
    EXPECT_FALSE(log.Contains("already failed"));
    context.Drain();
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Exception, "already failed"));
}
