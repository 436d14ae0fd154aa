#include "platform/engine/TaskCombinators.h"

#include "platform/engine/MainThreadContext.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace {

class TaskCombinatorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        context.BindToCurrentThread();
        context.Clear();
    }
    void TearDown() override { context.Clear(); }

    MainThreadContext& context = MainThreadContext::Main();
};

enum class End { Value, Fault, Cancel };

void Complete(const TaskCompletionSource<int>& source, End end, int index) {
    switch (end) {
    case End::Value: source.SetResult(index * 10); break;
    case End::Fault:
        source.SetException(std::make_exception_ptr(std::runtime_error("fault " + std::to_string(index))));
        break;
    case End::Cancel: source.SetCanceled(); break;
    }
}

std::string ErrorText(const Task<std::vector<int>>& task) {
    try {
        task.GetResult();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST_F(TaskCombinatorsTest, WhenAllWaitsForAllAndReportsInArgumentOrder) {
    struct Case {
        const char* name;
        std::vector<End> ends;            // per argument
        std::vector<int> completionOrder; // argument indexes
        TaskStatus status;
        std::string error;
    };
    const Case cases[] = {
        {"values", {End::Value, End::Value, End::Value}, {2, 0, 1}, TaskStatus::RanToCompletion, ""},
        {"first fault by argument", {End::Value, End::Fault, End::Fault}, {2, 1, 0}, TaskStatus::Faulted, "fault 1"},
        {"fault beats cancel", {End::Cancel, End::Value, End::Fault}, {0, 1, 2}, TaskStatus::Faulted, "fault 2"},
        {"cancel", {End::Value, End::Cancel, End::Value}, {1, 0, 2}, TaskStatus::Canceled, "A task was canceled."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TaskCompletionSource<int>> sources(c.ends.size());
        std::vector<Task<int>> tasks;
        for (const auto& source : sources) tasks.push_back(source.Task());
        auto all = WhenAll(tasks);
        for (std::size_t i = 0; i < c.completionOrder.size(); ++i) {
            EXPECT_FALSE(all.IsCompleted()) << "completed with " << i << " of the tasks done";
            const int index = c.completionOrder[i];
            Complete(sources[index], c.ends[index], index);
        }
        EXPECT_EQ(all.Status(), c.status);
        if (c.status == TaskStatus::RanToCompletion) {
            EXPECT_EQ(all.GetResult(), (std::vector<int>{0, 10, 20}));
        } else {
            EXPECT_EQ(ErrorText(all), c.error);
        }
    }
}

TEST_F(TaskCombinatorsTest, WhenAllOfNothingOrOfMixedTypes) {
    EXPECT_TRUE(WhenAll(std::vector<Task<int>>{}).IsCompletedSuccessfully());
    EXPECT_TRUE(WhenAll(std::vector<Task<>>{}).IsCompletedSuccessfully());

    auto same = WhenAll(Task<int>::FromResult(1), Task<int>::FromResult(2));
    EXPECT_EQ(same.GetResult(), (std::vector<int>{1, 2}));

    TaskCompletionSource<> pending;
    Task<> mixed = WhenAll(pending.Task(), Task<std::string>::FromResult("text"));
    EXPECT_FALSE(mixed.IsCompleted());
    pending.SetResult();
    EXPECT_TRUE(mixed.IsCompletedSuccessfully());
}

TEST_F(TaskCombinatorsTest, WhenAnyGivesTheFirstToComplete) {
    TaskCompletionSource<int> slow;
    TaskCompletionSource<int> fast;
    auto any = WhenAny(std::vector{slow.Task(), fast.Task()});
    EXPECT_FALSE(any.IsCompleted());
    fast.SetException(std::make_exception_ptr(std::runtime_error("fast failed")));
    slow.SetResult(1);
    ASSERT_TRUE(any.IsCompletedSuccessfully()) << "a faulted winner still completes WhenAny";
    EXPECT_TRUE(any.GetResult().IsFaulted());

    auto done = WhenAny(std::vector{slow.Task(), Task<int>::FromResult(2)});
    EXPECT_EQ(done.GetResult().GetResult(), 1) << "of completed tasks the earliest argument wins";
    EXPECT_THROW(WhenAny(std::vector<Task<int>>{}), std::invalid_argument);
}
