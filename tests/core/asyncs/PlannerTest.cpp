/*
 * Pins down in which frame each kind of chain step starts, completes or is cut off. Chains advance
 * in one planner pass per world tick, and Record tags every entry with the frame number, so the
 * expected traces state timing as well as order. Later tests cover layers, termination and
 * failures, then the bridges to promises, coroutines and awaiters. Frames last 0.25 s, and a test
 * starting in a fresh world sees its first pass as frame 1.
 */
#include "core/asyncs/Planner.h"
#include "core/asyncs/Promise.h"
#include "tests/core/asyncs/PlannerTestSupport.h"

#include "platform/engine/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Halvo::Core::Asyncs;
using Trace = std::vector<std::string>;

namespace {

class PlannerTest : public PlannerTesting::PlannerFixture<Planner> {};

} // namespace

// A step that completes at once hands over to the next within the same pass, so the empty step and
// the zero timeout cost no frame. The extra frame at the end shows that completion is raised once,
// not on every later pass.
TEST_F(PlannerTest, StepsThatCompleteAtOnceAllRunInOnePass) {
    auto chain = Planner::Chain();
    chain->AddAction(Record("a")).AddEmpty().AddTimeout(0).AddAction(Record("b")).AddAction(Record("c"));
    int completions = 0;
    chain->onComplete() += [&] { ++completions; };

    Frames(1);

    EXPECT_EQ(trace, (Trace{"a@1", "b@1", "c@1"}));
    EXPECT_TRUE(chain->isComplete());
    EXPECT_EQ(completions, 1);
    Frames(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(PlannerTest, TimeoutsCompleteWhenScaledFrameTimeSinceTheirStartReachesThem) {
    struct Case {
        float seconds;
        double timeScale;
        int frame; // in which the action after the timer runs; 0: not within 6 frames
    };
    // The frame in which a timer starts already counts towards it. For 0.6 s the sums are 0.25,
    // 0.5 and 0.75, so the third frame ends it. At time scale 0.5 a frame adds 0.125 s, so 0.5 s
    // takes four. Zero and negative times are over in the first.
    const Case cases[] = {{0, 1, 1},    {-1, 1, 1}, {0.25f, 1, 1},  {0.5f, 1, 2},
                          {0.6f, 1, 3}, {1, 1, 4},  {0.5f, 0.5, 4}, {0.5f, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + " s at time scale " + std::to_string(c.timeScale));
        // Drops the chains of the previous case, which would otherwise go on writing to the shared
        // trace.
        Planner::ResetForTests();
        Engine::Time::SetTimeScale(c.timeScale);
        trace.clear();
        // The frame counter runs on across the cases, so expectations are relative to the next
        // frame: a case with frame 3 expects start + 2.
        const int start = Engine::Time::frameCount() + 1;
        Planner::Timeout(c.seconds)->AddAction(Record("after"));
        Frames(6);
        if (c.frame == 0)
            EXPECT_TRUE(trace.empty());
        else
            EXPECT_EQ(trace, Trace{"after@" + std::to_string(start + c.frame - 1)});
    }
}

TEST_F(PlannerTest, JoinedCommandsShareAStepAndTheNextStepWaitsForAllOfThem) {
    // The action and the 0.5 s timer form one step, so "a" runs in frame 1 while "b" waits for the
    // timer in frame 2.
    Planner::Chain()->AddAction(Record("a")).JoinTimeout(0.5f).AddAction(Record("b"));
    // Join on a chain without queued steps starts one.
    Planner::Chain()
        ->JoinFunc([this] {
            Record("func")();
            return std::shared_ptr<AsyncState>(Planner::Timeout(0.25f));
        })
        .AddAction(Record("after func"));

    Frames(1);
    EXPECT_EQ(trace, (Trace{"a@1", "func@1"}));
    Frames(1);
    // The inner timer chain, registered behind, finished in pass 1; its step sees that in pass 2.
    EXPECT_EQ(trace, (Trace{"a@1", "func@1", "b@2", "after func@2"}));
}

TEST_F(PlannerTest, PollingStepSeesItsRecordEachPassUntilItSetsIsComplete) {
    std::vector<bool> seen;
    Planner::Chain()
        ->AddAwait([&](const AsyncStateInfoPtr& info) {
            // The callback is polled once a pass with the same kind of record, and the chain moves
            // on in the very pass where the flag is set: the third call finds false, sets true,
            // and "done" runs in frame 3.
            seen.push_back(info->IsComplete);
            if (seen.size() == 3)
                info->IsComplete = true;
        })
        .AddAction(Record("done"));

    Frames(5);

    EXPECT_EQ(seen, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(trace, Trace{"done@3"});
}

TEST_F(PlannerTest, FunctionWithoutStateCompletesOnePassLater) {
    // A null state does not fail the chain, but unlike a plain action the step is not finished in
    // the pass that called the function.
    Planner::Chain()->AddFunc([] { return std::shared_ptr<AsyncState>(); }).AddAction(Record("after"));
    Frames(2);
    EXPECT_EQ(trace, Trace{"after@2"});
}

TEST_F(PlannerTest, ChainWithoutStepsFinishesAtFirstPassAndLaterStepsNeverRun) {
    auto chain = Planner::Chain();
    Frames(1);
    EXPECT_TRUE(chain->isComplete());
    // Adding to a finished chain raises no error; the step is simply not run, so steps must be
    // added before the first pass.
    chain->AddAction(Record("late"));
    Frames(2);
    EXPECT_TRUE(trace.empty());
}

// TerminateAll leaves the loading layer alone, despite its name. Finished chains are reported in
// the order they were created, cut-scene before game.
TEST_F(PlannerTest, TerminationByLayerFollowsTheMask) {
    struct Case {
        const char* name;
        void (*terminate)();
        Trace finished; // the layers whose chains the terminate finished at the next pass
    };
    const Case cases[] = {
        {"TerminateAll", &Planner::TerminateAll, {"cut-scene", "game"}},
        {"TerminateCutScene", &Planner::TerminateCutScene, {"cut-scene"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Planner::ResetForTests();
        Trace finished;
        auto loading = Internal::AsyncChainInternalExtensions::AsLoading(Planner::Chain());
        auto cutScene = Planner::Chain();
        cutScene->AsCutScene();
        auto game = Planner::Chain();
        for (auto [chain, name] : {std::pair{loading, "loading"}, {cutScene, "cut-scene"}, {game, "game"}}) {
            chain->AddNever();
            // The init-capture gives each callback its own string and avoids capturing a
            // structured binding directly, which C++ before C++20 does not allow.
            chain->onComplete() += [&finished, name = std::string(name)] { finished.push_back(name); };
        }
        Frames(1);
        c.terminate();
        Frames(1);
        EXPECT_EQ(finished, c.finished);
        EXPECT_EQ(loading->layer(), AsyncLayer::Loading);
    }
}

TEST_F(PlannerTest, TerminationRunsOnlyQueuedWorkMarkedInvokeOnTerminate) {
    // A shared slot through which the polling callback hands its record out, so the test can look
    // at the running step after termination.
    auto info = std::make_shared<AsyncStateInfoPtr>();
    auto chain = Planner::Chain();
    chain->AddAwait([info](const AsyncStateInfoPtr& record) { *info = record; })
        .AddAction(Record("marked"), CommandAttributes::InvokeOnTerminate)
        .AddAction(Record("plain"));
    int completions = 0;
    chain->onComplete() += [&] { ++completions; };
    Frames(1);

    // Marked work runs inside this call, still in frame 1, and the running step's record is
    // flagged. Completion is raised later, at the next pass.
    chain->Terminate();
    EXPECT_EQ(trace, Trace{"marked@1"});
    EXPECT_TRUE((*info)->IsTerminated);
    EXPECT_EQ(completions, 0);
    Frames(2);
    EXPECT_EQ(trace, Trace{"marked@1"});
    EXPECT_EQ(completions, 1);
}

TEST_F(PlannerTest, FailingCommandIsLoggedAndEndsItsChainOnce) {
    struct Case {
        const char* name;
        std::function<void(AsyncChain&)> failingStep;
    };
    const Case cases[] = {
        {"while starting", [](AsyncChain& chain) { chain.AddAction([] { throw std::runtime_error("boom"); }); }},
        {"while updating",
         [](AsyncChain& chain) { chain.AddAwait([](const AsyncStateInfoPtr&) { throw std::runtime_error("boom"); }); }},
        {"in a joined command",
         [](AsyncChain& chain) {
             // The joined five-second timer is still running when its partner throws, yet the
             // failure ends the whole step and the chain with it.
             chain.AddTimeout(5).JoinFunc([]() -> std::shared_ptr<AsyncState> { throw std::runtime_error("boom"); });
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without clearing, messages logged by the previous case would satisfy the checks of this
        // one.
        log.Clear();
        trace.clear();
        auto chain = Planner::Chain();
        chain->WithId("intro");
        c.failingStep(*chain);
        chain->AddAction(Record("never"));
        int completions = 0;
        chain->onComplete() += [&] { ++completions; };

        // The second frame would expose a failed chain that is still registered, through a second
        // completion or the "never" step.
        Frames(2);

        EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "boom"));
        EXPECT_TRUE(log.Contains(Runtime::LogLevel::Info, "Cain 'intro' finished terminated with exception"));
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(trace.empty());
    }
}

TEST_F(PlannerTest, MissingActionCallbackIsSkipped) {
    Planner::Chain()->AddAction(nullptr).AddAction(Record("after"));
    Frames(1);
    EXPECT_EQ(trace, Trace{"after@1"});
}

TEST_F(PlannerTest, CutSceneLayerRaisesItsEventsAndPausesItsChains) {
    Trace events;
    auto started = Planner::OnStartCutScene().SubscribeScoped([&] { events.push_back("start"); });
    auto finished = Planner::OnFinishCutScene().SubscribeScoped([&] { events.push_back("finish"); });
    auto chain = Planner::Timeout(0.5f);
    // The start event is raised during the call, before any frame, and repeating the call on a
    // chain already in the layer does not raise it again.
    chain->AsCutScene().AsCutScene();
    chain->onComplete() += [&] { events.push_back("complete"); };
    EXPECT_EQ(events, Trace{"start"});

    Planner::PauseCutScene();
    EXPECT_TRUE(Planner::IsCutScenePause());
    Frames(4);
    EXPECT_FALSE(chain->isComplete());
    // A paused chain is not even terminated until its layer runs again.
    Planner::TerminateCutScene();
    Frames(1);
    EXPECT_EQ(events, Trace{"start"});

    // The termination requested during the pause was kept and is carried out in this pass. The
    // chain reports completion before the layer reports its finish.
    Planner::ResumeCutScene();
    Frames(1);
    EXPECT_EQ(events, (Trace{"start", "complete", "finish"}));
}

TEST_F(PlannerTest, PausedCutSceneTimerKeepsItsRemainingTime) {
    auto chain = Planner::Timeout(0.5f);
    chain->AsCutScene().AddAction(Record("done"));
    Frames(1); // 0.25 s left
    Planner::PauseCutScene();
    Frames(3);
    Planner::ResumeCutScene();
    Frames(1);
    // Frame 1 uses up 0.25 s, frames 2 to 4 are paused, and frame 5 supplies the missing 0.25 s.
    EXPECT_EQ(trace, Trace{"done@5"});
}

namespace {

// The chain is taken by value so that the coroutine frame keeps it alive while suspended. The
// trace is a reference and must outlive the routine.
Promise<> AwaitChain(std::shared_ptr<AsyncChain> chain, Trace& trace) {
    co_await *chain;
    trace.push_back("resumed@" + std::to_string(Engine::Time::frameCount()) + " phase " +
                    std::to_string(static_cast<int>(Engine::PlayerLoop::phase())));
}

} // namespace

TEST_F(PlannerTest, PromiseRoutineResumesAfterTheChainOnAMainThreadCallback) {
    auto chain = Planner::Timeout(0.5f);
    chain->AddAction(Record("chain done"));
    auto routine = AwaitChain(chain, trace);
    Frames(3);
    // The planner runs in the per-frame pass; the continuation in the drain after it.
    EXPECT_EQ(trace, (Trace{"chain done@2",
                            "resumed@2 phase " + std::to_string(static_cast<int>(Engine::FramePhase::Update))}));
    EXPECT_TRUE(routine.GetAwaiter()->IsCompleted());
}

TEST_F(PlannerTest, TerminatingTheAwaitingPromiseTerminatesTheChain) {
    auto chain = Planner::Chain();
    chain->AddNever().AddAction(Record("never"));
    auto routine = AwaitChain(chain, trace);
    Frames(1);

    // Terminating the promise is passed on to the chain it awaits, but as a request: the chain is
    // still incomplete until its next pass, and its queued action is skipped.
    routine.Terminate();
    EXPECT_FALSE(chain->isComplete());
    Frames(1);

    // The chain finishes at the next pass, and its awaiter resumes the routine normally.
    EXPECT_TRUE(chain->isComplete());
    EXPECT_EQ(trace, Trace{"resumed@2 phase " + std::to_string(static_cast<int>(Engine::FramePhase::Update))});
    EXPECT_TRUE(routine.GetAwaiter()->IsCompleted());
}

TEST_F(PlannerTest, ToCoroutineWaitsForTheChainWithoutDrivingIt) {
    auto chain = Planner::Timeout(0.5f);
    struct Host : Engine::Component {};
    auto* host = Engine::SceneObject::Create("host")->AddComponent<Host>();
    auto running = host->StartCoroutine(chain->ToCoroutine());
    Frames(1);
    // The timer has 0.25 s left here. Had the coroutine advanced it as well as the planner, it
    // could have ended in this first frame.
    EXPECT_TRUE(running.isRunning());
    Frames(1);
    // The chain finished in the planner's Update; the routine sees it in the same frame's routine pass.
    EXPECT_FALSE(running.isRunning());
}

// Uses no fixture, so it needs its own world, and it drains the main-thread queue by hand instead
// of ticking. The rejected second call must neither replace the result nor post the continuation
// again.
TEST(AsyncAwaiterTest, SecondCompleteThrowsAndKeepsTheFirstResult) {
    Halvo::Testing::TestWorld world;
    auto awaiter = std::make_shared<AsyncAwaiter<int>>();
    int resumed = 0;
    awaiter->OnCompleted([&] { ++resumed; });
    awaiter->Complete(1);
    EXPECT_EQ(resumed, 0); // posted, never inline
    try {
        awaiter->Complete(2);
        FAIL() << "second Complete did not throw";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "AsyncAwaiter already completed.");
    }
    Engine::MainThreadContext::Main().Drain();
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(awaiter->GetResult(), 1);
}
