/*
 * Checks the conversions between promises and engine tasks in both directions, along with the
 * helpers that forget a task or complete an optional source. Most cases convert first and finish
 * the origin afterwards, by hand, so the result can be looked at before and after the change.
 * Success, failure, cancellation and termination are each followed across the conversion.
 * Forgotten tasks have no result to look at, so their failures are read from the captured log once
 * the main thread context has been drained.
 */
#include "core/asyncs/TaskExtension.h"

#include "core/asyncs/TaskCompletionSourceExtension.h"
#include "platform/engine/MainThreadContext.h"
#include "platform/runtime/Log.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

using namespace Halvo::Core::Asyncs;

namespace {

// None comes first and so has the value 0, which is what a value-initialised Outcome holds. The
// termination test relies on this.
enum class Outcome { None, Won, Lost };

class TaskExtensionTest : public ::testing::Test {
protected:
    // What a failing target reports, or empty.
    template <class T> static std::string ErrorOf(const Engine::Task<T>& task) {
        // GetResult rethrows a stored failure, and its text becomes the return value. Success
        // gives an empty string, so an error with an empty message would look like success.
        try {
            task.GetResult();
        } catch (const std::exception& error) {
            return error.what();
        }
        return {};
    }
    template <class T> static std::string ErrorOf(const Promise<T>& promise) {
        try {
            promise.GetAwaiter()->GetResult();
        } catch (const std::exception& error) {
            return error.what();
        }
        return {};
    }
    static bool IsDone(const Promise<>& promise) { return promise.GetAwaiter()->IsCompleted(); }

    Halvo::Testing::TestWorld world;
    Runtime::LogCapture log;
};

TEST_F(TaskExtensionTest, ToTaskFollowsThePromiseWhetherAlreadyDoneOrLater) {
    Promise<> done;
    done.SetResult();
    // The promise was finished before the conversion, so the task has to be complete as soon as it
    // is returned, without a pass of the world.
    EXPECT_TRUE(TaskExtension::ToTask(done).IsCompletedSuccessfully());

    Promise<int> pending;
    auto task = TaskExtension::ToTask(pending);
    EXPECT_FALSE(task.IsCompleted());
    pending.SetResult(7);
    // Asserted rather than expected, so that the test stops here instead of asking an unfinished
    // task for its result.
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.GetResult(), 7);
}

// Termination carries no value and no error, yet the task side ends as a success. Code that awaits
// such a task gets Outcome::None or a null pointer and can't tell it from a real result of that
// value.
TEST_F(TaskExtensionTest, TerminatedPromiseGivesATaskOfTheDefaultValue) {
    Promise<Outcome> outcome;
    Promise<std::string*> reference;
    Promise<> plain;
    auto outcomeTask = TaskExtension::ToTask(outcome);
    auto referenceTask = TaskExtension::ToTask(reference);
    auto plainTask = TaskExtension::ToTask(plain);
    outcome.Terminate();
    reference.Terminate();
    plain.Terminate();
    ASSERT_TRUE(outcomeTask.IsCompletedSuccessfully());
    EXPECT_EQ(outcomeTask.GetResult(), Outcome::None);
    ASSERT_TRUE(referenceTask.IsCompletedSuccessfully());
    EXPECT_EQ(referenceTask.GetResult(), nullptr);
    EXPECT_TRUE(plainTask.IsCompletedSuccessfully());
}

TEST_F(TaskExtensionTest, FaultedPromiseFaultsTheTaskWithItsError) {
    Promise<int> failing;
    auto task = TaskExtension::ToTask(failing);
    failing.SetException(std::make_exception_ptr(std::runtime_error("store offline")));
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_EQ(ErrorOf(task), "store offline");
}

TEST_F(TaskExtensionTest, PromiseToTaskCompletesTheCallersOwnSource) {
    Promise<Outcome> promise;
    Engine::TaskCompletionSource<Outcome> mine;
    // The source is made by the caller and only completed by the conversion, so the caller reads
    // the outcome from its own Task().
    TaskExtension::PromiseToTask(promise, mine);
    promise.SetResult(Outcome::Won);
    EXPECT_EQ(mine.Task().GetResult(), Outcome::Won);
}

TEST_F(TaskExtensionTest, ToPromiseFollowsTheTaskWhetherAlreadyDoneOrLater) {
    EXPECT_TRUE(IsDone(TaskExtension::ToPromise(Engine::Task<>::CompletedTask())));

    Engine::TaskCompletionSource<std::string*> source;
    auto promise = TaskExtension::ToPromise(source.Task());
    EXPECT_FALSE(promise.GetAwaiter()->IsCompleted());
    std::string value = "product";
    source.SetResult(&value);
    ASSERT_TRUE(promise.GetAwaiter()->IsCompleted());
    // Compares addresses, not text: the pointer has to pass through the conversion unchanged.
    EXPECT_EQ(promise.GetAwaiter()->GetResult(), &value);
}

// A promise has no cancelled outcome here. Cancellation arrives as an ordinary fault, recognisable
// only by its exception, whose message is checked below.
TEST_F(TaskExtensionTest, FailedOrCanceledTaskFaultsThePromise) {
    Engine::TaskCompletionSource<> failing;
    Engine::TaskCompletionSource<> canceled;
    auto failed = TaskExtension::ToPromise(failing.Task());
    auto cancelled = TaskExtension::ToPromise(canceled.Task());
    failing.SetException(std::make_exception_ptr(std::runtime_error("no network")));
    canceled.SetCanceled();
    EXPECT_EQ(ErrorOf(failed), "no network");
    EXPECT_EQ(ErrorOf(cancelled), "A task was canceled.");
}

TEST_F(TaskExtensionTest, TerminatedPromiseIgnoresTheTaskAndDoesNotCancelIt) {
    Engine::TaskCompletionSource<> succeeding;
    Engine::TaskCompletionSource<> failing;
    auto first = TaskExtension::ToPromise(succeeding.Task());
    auto second = TaskExtension::ToPromise(failing.Task());
    int resumed = 0;
    // Counts raises of `finish`. Terminating raises it once, and the later end of the task must
    // not raise it a second time.
    first.finish().Subscribe([&](Promise<>) { ++resumed; });
    first.Terminate();
    second.Terminate();
    EXPECT_EQ(resumed, 1);

    succeeding.SetResult();
    // The promise was terminated first, so this error must not be stored in it: ErrorOf finds
    // nothing to rethrow and returns an empty string.
    failing.SetException(std::make_exception_ptr(std::runtime_error("late")));
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(ErrorOf(second), "");
}

TEST_F(TaskExtensionTest, ForgetReportsFailuresAndCancellationsOnTheUnhandledPath) {
    Engine::TaskCompletionSource<> failing;
    Engine::TaskCompletionSource<> canceled;
    Halvo::Core::TaskExtension::Forget(Engine::Task<int>::FromResult(1));
    Halvo::Core::TaskExtension::Forget(failing.Task());
    Halvo::Core::TaskExtension::Forget(canceled.Task());
    failing.SetException(std::make_exception_ptr(std::runtime_error("scene missing")));
    canceled.SetCanceled();
    EXPECT_FALSE(log.Contains("scene missing")); // reported on a later pass
    // Forget hands failures to the main thread context instead of logging them on the spot.
    // Without this drain the two checks below would find nothing.
    Engine::MainThreadContext::Main().Drain();
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Exception, "scene missing"));
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Exception, "A task was canceled."));
}

TEST_F(TaskExtensionTest, SafeCompleteAndNullCompletesOnlyAPresentSource) {
    // An empty optional is a valid argument: the call does nothing and creates no source.
    std::optional<Engine::TaskCompletionSource<int>> absent;
    TaskCompletionSourceExtension::SafeCompleteAndNull(absent, 3);
    EXPECT_FALSE(absent.has_value());

    std::optional<Engine::TaskCompletionSource<int>> present{std::in_place};
    TaskCompletionSourceExtension::SafeCompleteAndNull(present, 3);
    // The completed source is still in the optional after the call, so its task can be read
    // through it.
    ASSERT_TRUE(present.has_value());
    EXPECT_EQ(present->Task().GetResult(), 3);
}

} // namespace
