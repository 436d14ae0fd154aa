#include "platform/engine/Task.h"

#include "platform/engine/MainThreadContext.h"
#include "platform/engine/RealClock.h"

#include <chrono>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace Engine;

namespace {

class TaskDelayTest : public ::testing::Test {
protected:
    void SetUp() override {
        context.BindToCurrentThread();
        context.Clear();
    }
    void TearDown() override { context.Clear(); }

    MainThreadContext& context = MainThreadContext::Main();
    RealClock::Manual clock{100.0};
};

Task<> YieldTwice(int& passes) {
    co_await Task<>::Yield();
    ++passes;
    co_await Task<>::Yield();
    ++passes;
}

} // namespace

TEST_F(TaskDelayTest, CompletesAtTheFirstDrainAfterTheClockReachesTheDue) {
    struct Step {
        double advance;
        bool completed;
    };
    struct Case {
        const char* name;
        Task<> (*start)();
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"zero", [] { return Task<>::Delay(0); }, {{0.0, true}}},
        {"milliseconds", [] { return Task<>::Delay(500); }, {{0.0, false}, {0.4, false}, {0.1, true}}},
        {"duration", [] { return Task<>::Delay(std::chrono::seconds(2)); }, {{1.999, false}, {1.0, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto delay = c.start();
        for (const auto& step : c.steps) {
            clock.Advance(step.advance);
            EXPECT_FALSE(delay.IsCompleted()) << "completed before a drain";
            context.Drain();
            EXPECT_EQ(delay.IsCompleted(), step.completed);
        }
        EXPECT_TRUE(delay.IsCompletedSuccessfully());
    }
}

TEST_F(TaskDelayTest, ClockAdvancedBeforeTheFirstDrainStillCounts) {
    auto delay = Task<>::Delay(1000);
    clock.Advance(5.0);
    context.Drain();
    EXPECT_TRUE(delay.IsCompletedSuccessfully());
    EXPECT_EQ(context.Pending(), 0u);
}

TEST_F(TaskDelayTest, CancellationCancelsAtOnce) {
    CancellationTokenSource cancellation;
    auto delay = Task<>::Delay(1000, cancellation.Token());
    context.Drain();
    cancellation.Cancel();
    EXPECT_TRUE(delay.IsCanceled());
    EXPECT_THROW(delay.GetResult(), TaskCanceledException);
    context.Drain();
    EXPECT_EQ(context.Pending(), 0u) << "a canceled delay stops checking the clock";

    EXPECT_TRUE(Task<>::Delay(10, cancellation.Token()).IsCanceled());
    EXPECT_THROW(Task<>::Delay(-1), std::invalid_argument);
}

TEST_F(TaskDelayTest, YieldResumesOneDrainLater) {
    int passes = 0;
    auto task = YieldTwice(passes);
    EXPECT_EQ(passes, 0);
    context.Drain();
    EXPECT_EQ(passes, 1);
    EXPECT_FALSE(task.IsCompleted());
    context.Drain();
    EXPECT_EQ(passes, 2);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}
