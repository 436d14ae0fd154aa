/*
 * Drives the runs that the promise helpers start on behalf of an owner, and reads the outcome from
 * a trace of strings. Jobs supplies the start functions; its pending ones record their start and
 * termination and leave their source in a map, so that a test can finish a run by name. With an
 * object as owner, a run is keyed by its start function and starting it again replaces it; with a
 * component as owner, runs pile up instead. Faults outside a combination and destruction through
 * Destroy take effect on a later pass, so those tests tick the world before checking.
 */
#include "core/asyncs/PromiseExtension.h"
#include "core/asyncs/PromiseCompleteTrigger.h"
#include "core/asyncs/PromiseCompletionSource.h"
#include "core/asyncs/PromiseRunnerComponent.h"

#include "platform/engine/SceneObject.h"
#include "platform/runtime/Log.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Halvo::Core::Asyncs;

namespace {

using Trace = std::vector<std::string>;

bool Completed(const Promise<>& promise) {
    return promise.GetAwaiter()->IsCompleted();
}
bool Terminated(const Promise<>& promise) {
    return promise.GetAwaiter()->IsTerminated();
}

// Start functions with identity (bound methods), each tracing its starts and terminations.
class Jobs {
public:
    Trace trace;
    // Holds the newest source per name: starting A twice overwrites the entry, so Finish("A")
    // reaches only the second run.
    std::map<std::string, PromiseCompletionSource<>> sources;

    Promise<> A() { return Pending("A"); }
    Promise<> B() { return Pending("B"); }
    Promise<> C() { return Pending("C"); }
    Promise<> WithArg(int value) { return Pending("arg" + std::to_string(value)); }
    // Completes before it returns and leaves no source behind, so Finish cannot be used for it.
    Promise<> Done() {
        trace.push_back("Done start");
        Promise<> done;
        done.SetResult();
        return done;
    }
    // The start itself succeeds here and the returned promise carries the error, while Throws
    // fails before there is a promise at all. The two take different routes to the caller.
    Promise<> Faults() {
        Promise<> faulted;
        faulted.SetException(std::make_exception_ptr(std::runtime_error("run failed")));
        return faulted;
    }
    Promise<> Throws() { throw std::runtime_error("start failed"); }

    // Two delegates bound to the same Jobs object and method compare equal, which lets a test name
    // a running function again by binding it afresh.
    PromiseStart Start(Promise<> (Jobs::*method)()) { return PromiseStart::Bind(this, method); }
    // The name must have been started before: at() throws std::out_of_range for one with no
    // source.
    void Finish(const std::string& name) { sources.at(name).SetResult(); }

private:
    Promise<> Pending(const std::string& name) {
        trace.push_back(name + " start");
        PromiseCompletionSource<> source;
        sources[name] = source;
        auto promise = source.promise();
        // Subscribed before the promise is handed out, so no termination can be missed. The
        // callback writes through this, so the Jobs object has to be alive whenever one of its
        // runs is terminated.
        promise.terminate().Subscribe([this, name] { trace.push_back(name + " terminated"); });
        return promise;
    }
};

class PromiseRunsTest : public ::testing::Test {
protected:
    // Members are built in this order: the world exists before the owner is created in it, and
    // jobs before a, b and c, whose initialisers bind to it.
    Halvo::Testing::TestWorld world;
    Engine::SceneObject& owner = *Engine::SceneObject::Create("owner");
    Jobs jobs;
    PromiseStart a = jobs.Start(&Jobs::A);
    PromiseStart b = jobs.Start(&Jobs::B);
    PromiseStart c = jobs.Start(&Jobs::C);
};

} // namespace

TEST_F(PromiseRunsTest, StartingAFunctionAgainTerminatesItsPreviousRunFirst) {
    auto& runner = *owner.AddComponent<PromiseRunnerComponent>();
    auto callback = [&](const PromiseStart& sender) { jobs.trace.push_back(sender == a ? "A finished" : "?"); };
    runner.Promise(a, nullptr, callback);
    runner.Promise(jobs.Start(&Jobs::A), nullptr, callback); // an equal delegate is the same function
    // The old run is ended completely, its callback included, before the new one starts; that is
    // why "A finished" stands ahead of the second "A start".
    EXPECT_EQ(jobs.trace, (Trace{"A start", "A terminated", "A finished", "A start"}));
    jobs.Finish("A");
    EXPECT_EQ(jobs.trace.back(), "A finished");
}

// Runs are keyed by the delegate alone. Starting withArg with 2 therefore terminates the run
// started with 1, and cancelling needs no argument.
TEST_F(PromiseRunsTest, TheKeyIgnoresTheArguments) {
    auto withArg = Runtime::Delegate<Promise<>(int)>::Bind(&jobs, &Jobs::WithArg);
    PromiseExtension::Promise(owner, withArg, 1);
    PromiseExtension::Promise(owner, withArg, 2);
    PromiseExtension::Promise(owner, a); // another function: no restart
    EXPECT_EQ(jobs.trace, (Trace{"arg1 start", "arg1 terminated", "arg2 start", "A start"}));
    PromiseExtension::CancelPromise(owner, withArg);
    EXPECT_EQ(jobs.trace.back(), "arg2 terminated");
}

TEST_F(PromiseRunsTest, CancelAllTerminatesEveryPendingRun) {
    PromiseExtension::Promise(owner, a);
    PromiseExtension::Promise(owner, b);
    PromiseExtension::CancelPromise(owner, a);
    EXPECT_EQ(jobs.trace.back(), "A terminated");
    PromiseExtension::CancelAllPromises(owner);
    EXPECT_EQ(jobs.trace.back(), "B terminated");
    // Tokens stay in place: a later run is cancelled by them again.
    PromiseExtension::Promise(owner, a);
    PromiseExtension::CancelAllPromises(owner);
    EXPECT_EQ(jobs.trace, (Trace{"A start", "B start", "A terminated", "B terminated", "A start", "A terminated"}));
}

// Destroy only marks the owner; its runs end during the next Tick, in the order they were started,
// including the one started through PromiseAll.
TEST_F(PromiseRunsTest, RunsAreTerminatedWhenTheirOwnerIsDestroyed) {
    PromiseExtension::Promise(owner, a);
    PromiseExtension::Promise(owner, b);
    auto all = PromiseExtension::PromiseAll(owner, {c});
    Engine::Object::Destroy(&owner);
    EXPECT_FALSE(Completed(all));
    world.Tick();
    EXPECT_EQ(jobs.trace, (Trace{"A start", "B start", "C start", "A terminated", "B terminated", "C terminated"}));
    EXPECT_TRUE(Completed(all)); // a terminated run counts as finished
}

// Covers both ways to fail, a promise that is already faulted and a start function that throws.
// Neither exception leaves the Promise call; both reach the log during Tick.
TEST_F(PromiseRunsTest, AFaultedRunGoesToTheUnhandledErrorPathWithoutItsCallback) {
    Runtime::LogCapture log;
    auto& runner = *owner.AddComponent<PromiseRunnerComponent>();
    int callbacks = 0;
    runner.Promise(jobs.Start(&Jobs::Faults), nullptr, [&](const PromiseStart&) { ++callbacks; });
    runner.Promise(jobs.Start(&Jobs::Throws), nullptr, [&](const PromiseStart&) { ++callbacks; });
    EXPECT_FALSE(log.Contains("failed")); // raised on a later pass
    world.Tick();
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Exception, "run failed"));
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Exception, "start failed"));
    EXPECT_EQ(callbacks, 0);
}

TEST_F(PromiseRunsTest, PromiseAllCompletesWhenEveryRunHasFinished) {
    auto all = PromiseExtension::PromiseAll(owner, {a, b});
    jobs.Finish("A");
    EXPECT_FALSE(Completed(all));
    PromiseExtension::CancelPromise(owner, b);
    EXPECT_TRUE(Completed(all));
    // B was terminated, but the combination was not: it merely counts that run as finished and
    // completes normally.
    EXPECT_FALSE(Terminated(all));
}

TEST_F(PromiseRunsTest, PromiseAllEdgeLists) {
    auto done = jobs.Start(&Jobs::Done);
    // Each Done run is over before the next one starts, so listing it twice terminates nothing.
    EXPECT_TRUE(Completed(PromiseExtension::PromiseAll(owner, {done, done})));
    EXPECT_TRUE(Completed(PromiseExtension::PromiseAll(owner, {})));
    // Listed twice: the second start terminates the first run, which counts as that function finishing.
    auto twice = PromiseExtension::PromiseAll(owner, {a, a});
    // Completed although the second run of A is still pending, as the trace ending in its start
    // shows.
    EXPECT_TRUE(Completed(twice));
    EXPECT_EQ(jobs.trace.back(), "A start");
}

TEST_F(PromiseRunsTest, PromiseAllFaultsWithTheErrorOfAFaultedRun) {
    Runtime::LogCapture log;
    auto all = PromiseExtension::PromiseAll(owner, {a, jobs.Start(&Jobs::Faults)});
    // The fault completes the combination at once, while A is still pending.
    ASSERT_TRUE(Completed(all));
    EXPECT_THROW(all.GetAwaiter()->GetResult(), std::runtime_error);
    jobs.Finish("A"); // the rest changes nothing
    world.Tick();
    EXPECT_EQ(log.Count(Runtime::LogLevel::Exception), 0u); // carried by the combination, not logged
}

TEST_F(PromiseRunsTest, PromiseAnyCompletesWithTheFirstRunToFinish) {
    struct Case {
        bool cancelOthers;
        Trace trace;
    };
    const Case cases[] = {
        {false, {"A start", "B start", "C start"}},
        {true, {"A start", "B start", "C start", "A terminated", "C terminated"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.cancelOthers);
        // A fresh Jobs and a fresh object per case keep runs and trace entries from carrying over
        // into the next one.
        Jobs local;
        auto& object = *Engine::SceneObject::Create("any");
        std::vector<PromiseStart> starts{local.Start(&Jobs::A), local.Start(&Jobs::B), local.Start(&Jobs::C)};
        auto any = test.cancelOthers ? PromiseExtension::PromiseAnyWithCancelOthers(object, starts)
                                     : PromiseExtension::PromiseAny(object, starts);
        local.Finish("B");
        ASSERT_TRUE(any.GetAwaiter()->IsCompleted());
        // The result is the start function that won, not a value of its run: B is starts[1].
        EXPECT_TRUE(any.GetAwaiter()->GetResult() == starts[1]);
        EXPECT_EQ(local.trace, test.trace);
        // Without cancelling, this is a real second finish; with it, A was already terminated.
        local.Finish("A"); // a later finish is ignored
        EXPECT_TRUE(any.GetAwaiter()->GetResult() == starts[1]);
        // Destroyed while local still exists: in the first case C is still pending, and its
        // termination writes to local.trace.
        Engine::Object::DestroyImmediate(&object);
    }
}

TEST_F(PromiseRunsTest, PromiseAnyCountsATerminatedRunAsTheWinner) {
    auto any = PromiseExtension::PromiseAnyWithCancelOthers(owner, {a, b});
    PromiseExtension::CancelAllPromises(owner);
    ASSERT_TRUE(any.GetAwaiter()->IsCompleted());
    // Cancelling reaches A first, so A wins, and the termination of B that follows does not
    // replace it.
    EXPECT_TRUE(any.GetAwaiter()->GetResult() == a);
    // With no runs there can be no winner, so an empty list is refused, whereas PromiseAll
    // completes for one.
    EXPECT_THROW(PromiseExtension::PromiseAny(owner, {}), std::invalid_argument);
}

// With a component as owner, the same start function may have several runs at once. Cancelling it
// ends those of that component only, newest first, and leaves the run of the other component
// alone.
TEST_F(PromiseRunsTest, ComponentKeyedRunsAreNotRestartedAndCancelLatestFirst) {
    auto& first = *owner.AddComponent<PromiseCompleteTrigger>();
    auto& second = *owner.AddComponent<PromiseCompleteTrigger>();
    // One start function whose runs are told apart by a counter.
    PromiseStart start([&jobs = jobs, count = 0]() mutable { return jobs.WithArg(++count); });
    PromiseExtension::Promise(first, start);
    PromiseExtension::Promise(first, start);
    PromiseExtension::Promise(second, start);
    EXPECT_EQ(jobs.trace, (Trace{"arg1 start", "arg2 start", "arg3 start"}));
    jobs.trace.clear();
    PromiseExtension::CancelPromise(first, start);
    EXPECT_EQ(jobs.trace, (Trace{"arg2 terminated", "arg1 terminated"}));
    // Here the exception of a failing start goes straight to the caller, unlike a run keyed to the
    // object, where it is logged on a later pass.
    EXPECT_THROW(PromiseExtension::Promise(first, jobs.Start(&Jobs::Throws)), std::runtime_error);
    jobs.trace.clear();
    Engine::Object::Destroy(&owner);
    world.Tick();
    EXPECT_EQ(jobs.trace, Trace{"arg3 terminated"}); // the second component's run
}

// Wait disables the component, and enabling it again is what completes the wait. Only one wait can
// be pending: a second call terminates the first.
TEST(PromiseCompleteTrigger, CompletesWhenTheComponentIsEnabledAgain) {
    Halvo::Testing::TestWorld world;
    auto& trigger = *Engine::SceneObject::Create("trigger")->AddComponent<PromiseCompleteTrigger>();
    auto first = trigger.Wait();
    EXPECT_FALSE(trigger.enabled());
    auto second = trigger.Wait(); // the earlier wait is not left hanging
    EXPECT_TRUE(Terminated(first));
    trigger.SetEnabled(true);
    EXPECT_TRUE(Completed(second));
    EXPECT_FALSE(Terminated(second));
}

TEST(PromiseExtensionHelpers, WithTokenHandsOutANewTokenAndForgetReportsFaults) {
    Halvo::Testing::TestWorld world;
    Runtime::LogCapture log;
    Promise<> promise;
    // Starts out null to show that WithToken writes a token of its own into the variable.
    PromiseCancellationToken token = nullptr;
    PromiseExtension::WithToken(promise, token);
    ASSERT_TRUE(token);
    token.Cancel();
    EXPECT_TRUE(Terminated(promise));

    Promise<int> faulted;
    // Called while the promise is still pending, so the fault that comes later must be picked up
    // and logged.
    PromiseExtension::Forget(faulted);
    faulted.SetException(std::make_exception_ptr(std::runtime_error("forgotten failure")));
    world.Tick();
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Exception, "forgotten failure"));
}
