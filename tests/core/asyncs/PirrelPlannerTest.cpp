/*
 * Checks where the planner in the Pirrel namespace differs from the one in Halvo::Core, and that
 * neither disturbs the other. Tests build chains, advance the world in 0.25 s frames through the
 * fixture, then compare the recorded trace, whose entries carry the frame number. Both planners
 * hold static state, so both are reset after each test. The last test leaves chains aside and
 * follows tasks wrapped as coroutines.
 */
#include "core/asyncs/PirrelPlanner.h"
#include "core/asyncs/Planner.h"
#include "core/asyncs/Task2Coroutine.h"
#include "tests/core/asyncs/PlannerTestSupport.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/TaskCompletionSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using Trace = std::vector<std::string>;

namespace {

class PirrelPlannerTest : public PlannerTesting::PlannerFixture<Pirrel::Asyncs::Planner> {
protected:
    // The base fixture resets just the planner it is instantiated with, so the other one has to be
    // reset here or its chains would carry over into the next test.
    void TearDown() override {
        Halvo::Core::Asyncs::Planner::ResetForTests();
        PlannerFixture::TearDown();
    }
};

struct Host : Engine::Component {};

} // namespace

TEST_F(PirrelPlannerTest, UnscaledTimeoutRunsWhileTimeStandsStill) {
    Engine::Time::SetTimeScale(0);
    // The unscaled timer gains 0.25 s a frame even at time scale 0, so 1 s is reached in frame 4.
    // The scaled one gains nothing and is still waiting after six frames.
    Pirrel::Asyncs::Planner::Chain()->AddTimeout(1, true).AddAction(Record("unscaled"));
    Pirrel::Asyncs::Planner::Chain()->AddTimeout(1, false).AddAction(Record("scaled"));
    Frames(6);
    EXPECT_EQ(trace, Trace{"unscaled@4"});
}

TEST_F(PirrelPlannerTest, MissingActionCallbackFailsTheChainOnlyInTheLegacyEdition) {
    Pirrel::Asyncs::Planner::Chain()->WithId("legacy").AddAction(nullptr).AddAction(Record("legacy after"));
    Halvo::Core::Asyncs::Planner::Chain()->AddAction(nullptr).AddAction(Record("current after"));
    Frames(1);
    EXPECT_EQ(trace, Trace{"current after@1"});
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Info, "Cain 'legacy' finished terminated with exception"));
}

TEST_F(PirrelPlannerTest, EditionsKeepSeparateRegistriesAndLayers) {
    Trace finished;
    int legacyStarts = 0;
    auto subscription = Pirrel::Asyncs::Planner::OnStartCutScene().SubscribeScoped([&] { ++legacyStarts; });
    auto legacy = Pirrel::Asyncs::Planner::Chain();
    legacy->AddNever();
    legacy->onComplete() += [&] { finished.push_back("legacy"); };
    auto current = Halvo::Core::Asyncs::Planner::Chain();
    // Moving this chain to the cut-scene layer must not raise the start event of the other
    // planner, which the zero count below confirms.
    current->AsCutScene().AddNever();
    current->onComplete() += [&] { finished.push_back("current"); };
    EXPECT_EQ(legacyStarts, 0);

    // Termination takes effect at the next pass, hence a frame before each check.
    Halvo::Core::Asyncs::Planner::TerminateAll();
    Frames(1);
    EXPECT_EQ(finished, Trace{"current"});
    Pirrel::Asyncs::Planner::TerminateAll();
    Frames(1);
    EXPECT_EQ(finished, (Trace{"current", "legacy"}));
}

TEST_F(PirrelPlannerTest, LegacyAwaiterResumesAfterTheChainWithoutTakingPartInTermination) {
    static_assert(!std::is_base_of_v<Halvo::Core::Asyncs::ITerminatePromiseListener, Pirrel::Asyncs::AsyncStateAwaiter>);
    static_assert(std::is_base_of_v<Halvo::Core::Asyncs::ITerminatePromiseListener, Halvo::Core::Asyncs::AsyncStateAwaiter>);
    auto chain = Pirrel::Asyncs::Planner::Chain();
    chain->AddTimeout(0.25f);
    auto awaiter = chain->GetAwaiter();
    // The continuation is tagged with frame 1, the same frame in which the 0.25 s timer ends.
    awaiter->OnCompleted(Record("resumed"));
    Frames(2);
    EXPECT_EQ(trace, Trace{"resumed@1"});
}

TEST_F(PirrelPlannerTest, TaskAsCoroutineEndsOnlyAfterSuccess) {
    auto* host = Engine::SceneObject::Create("host")->AddComponent<Host>();
    auto done = host->StartCoroutine(Pirrel::Asyncs::CoroutinesExtension::AsCoroutine(Engine::Task<>::CompletedTask()));
    // No frame has passed yet: a task that is already complete lets its coroutine end inside
    // StartCoroutine.
    EXPECT_FALSE(done.isRunning());

    Engine::TaskCompletionSource<int> succeeding;
    Engine::TaskCompletionSource<> faulting;
    auto pending = host->StartCoroutine(Pirrel::Asyncs::CoroutinesExtension::AsCoroutine(succeeding.Task()));
    auto faulted = host->StartCoroutine(Pirrel::Asyncs::CoroutinesExtension::AsCoroutine(faulting.Task()));
    Frames(2);
    EXPECT_TRUE(pending.isRunning());

    succeeding.SetResult(1);
    faulting.SetException(std::make_exception_ptr(std::runtime_error("task failed")));
    Frames(2);
    EXPECT_FALSE(pending.isRunning());
    // A faulted task has its error logged, but its coroutine keeps running, so code waiting on it
    // does not go on as if the task had succeeded.
    EXPECT_TRUE(faulted.isRunning());
    EXPECT_TRUE(log.Contains("task failed"));
}
