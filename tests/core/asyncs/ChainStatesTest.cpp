/*
 * Puts different kinds of step into planner chains (tasks, tweens, sounds, coroutines, engine
 * operations and routines) and checks when each lets its chain go on and what termination does to
 * the thing it waits for. Tests build a chain, advance it with Frames and compare a trace of names
 * tagged with the frame number. Steps are polled in the planner's pass, so a change made between
 * two frames is noticed on the next one.
 */
#include "core/asyncs/Planner.h"
#include "tests/core/asyncs/PlannerTestSupport.h"

#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Halvo::Core::Asyncs;
using Trace = std::vector<std::string>;

namespace {

// Binds the shared fixture to this Planner; Frames, Record, trace and log come from it.
class ChainStatesTest : public PlannerTesting::PlannerFixture<Planner> {};

// An audio source that plays until told otherwise.
class FakeAudioSource final : public Engine::Component, public IAudioSource {
public:
    bool isPlaying() const override { return playing; }
    void Stop() override {
        playing = false;
        // Counted so that a test can tell a call of Stop from playing merely being cleared.
        ++stops;
    }
    bool playing = false;
    int stops = 0;
};

} // namespace

TEST_F(ChainStatesTest, TaskStepCompletesOnceTheTaskFinishedInAnyWay) {
    Engine::TaskCompletionSource<int> succeeding;
    Engine::TaskCompletionSource<> faulting;
    Planner::Chain()->AddTask([&] { return succeeding.Task(); }).AddAction(Record("after success"));
    Planner::Chain()
        ->AddTask(
            [&](int a, int b) {
                // The trailing 2 and 3 are kept with the step and passed in when it starts, which
                // gives "args 5". The tag @1 shows that this happens in the first pass, not while
                // the chain is built.
                Record("args " + std::to_string(a + b))();
                return faulting.Task();
            },
            2, 3)
        .AddAction(Record("after fault"));
    Frames(1);
    EXPECT_EQ(trace, Trace{"args 5@1"});

    succeeding.SetResult(7);
    faulting.SetException(std::make_exception_ptr(std::runtime_error("task failed")));
    Frames(1);

    // A faulted task counts as finished, so its chain goes on just as the successful one does,
    // both in the pass after the results were set.
    EXPECT_EQ(trace, (Trace{"args 5@1", "after success@2", "after fault@2"}));
    EXPECT_FALSE(log.Contains("Cain"));
}

TEST_F(ChainStatesTest, TweenStepPlaysItsTweenAndCompletesWhenItStops) {
    float value = 0;
    auto tween = Engine::Tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5).SetId("fade");
    auto killedElsewhere = Engine::Tween::To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 10);
    auto chain = Planner::Chain();
    chain->AddCommand(std::make_shared<Internal::AsyncCommandTween<>>([&] { return tween; }));
    // The joined step runs beside the fade, and the action has to wait for both.
    chain->JoinCommand(std::make_shared<Internal::AsyncCommandTween<>>([&] { return killedElsewhere; }));
    chain->AddAction(Record("after"));

    Frames(1);
    EXPECT_TRUE(tween.IsPlaying());
    killedElsewhere.Kill();
    Frames(1);
    // The killed tween has ended its own step, but the 0.5 s fade is still running and holds the
    // action back.
    EXPECT_TRUE(trace.empty());
    Frames(2);

    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(trace.size(), 1u);
}

TEST_F(ChainStatesTest, TerminatingATweenStepKillsItsTween) {
    for (const char* id : {"intro", ""}) {
        SCOPED_TRACE(std::string("id '") + id + "'");
        // At 10 s the tween cannot end by itself within the single frame below, so only the
        // termination can make it inactive.
        auto tween = Engine::Tween::To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 10).SetId(id);
        auto chain = Planner::Chain();
        chain->AddCommand(std::make_shared<Internal::AsyncCommandTween<>>([&] { return tween; }));
        // The step takes its tween when it starts, so one frame must pass before the chain is
        // terminated.
        Frames(1);
        chain->Terminate();
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(ChainStatesTest, SoundStepCompletesWhenTheSourceStopsOrGoesAndTerminationStopsIt) {
    auto* stopping = Engine::SceneObject::Create("a")->AddComponent<FakeAudioSource>();
    auto* destroyed = Engine::SceneObject::Create("b")->AddComponent<FakeAudioSource>();
    auto* terminated = Engine::SceneObject::Create("c")->AddComponent<FakeAudioSource>();
    // Stands in for starting a real sound: it only raises the flag that the step polls through
    // isPlaying.
    auto play = [](IAudioSource& source) { static_cast<FakeAudioSource&>(source).playing = true; };
    Trace finished;
    for (auto [source, name] : {std::pair{stopping, "stopped"}, {destroyed, "destroyed"}, {terminated, "terminated"}}) {
        auto chain = Planner::Chain();
        chain->AddCommand(std::make_shared<Internal::AsyncCommandAudio>(source, play));
        chain->onComplete() += [&finished, name = std::string(name)] { finished.push_back(name); };
    }
    Frames(2);
    EXPECT_TRUE(stopping->playing && destroyed->playing && terminated->playing);
    EXPECT_TRUE(finished.empty());

    stopping->playing = false;
    // The step's component goes away with its object, so destroyed must not be used after this
    // line.
    Engine::Object::DestroyImmediate(&destroyed->sceneObject());
    Planner::TerminateAll();
    // Stop has already been called when TerminateAll returns, before another frame runs.
    EXPECT_EQ(terminated->stops, 1);
    Frames(1);
    EXPECT_EQ(finished, (Trace{"stopped", "destroyed", "terminated"}));
}

TEST_F(ChainStatesTest, CoroutineStepsAdvanceOneElementPerPass) {
    int elements = 0;
    // The calls return true, true and then false as the count reaches 3, so one element per pass
    // ends this step on frame 3.
    Planner::Chain()->AddCoroutine([&] { return ++elements < 3; }).AddAction(Record("enumerator"));
    Planner::Chain()->AddCoroutine(Engine::WaitForEndOfFrame{}).AddAction(Record("end of frame"));
    Planner::Chain()->AddCoroutine(Enumerator{}).AddAction(Record("no enumerator"));

    Frames(3);

    // An empty Enumerator has nothing to run and finishes at once. The order follows the frames,
    // not the order in which the chains were built.
    EXPECT_EQ(trace, (Trace{"no enumerator@1", "end of frame@2", "enumerator@3"}));
}

TEST_F(ChainStatesTest, EngineOperationStepsCompleteInThePassTheOperationIsDone) {
    Engine::SceneManager::RegisterScene("Level", [](Engine::Scene&) {});
    // Stays empty until the step's lambda runs, so the second chain tests the handle before asking
    // whether it is done.
    Engine::AsyncOperationHandle load;
    Planner::Chain()
        ->AddAsyncOperation(
            [&] { return load = Engine::SceneManager::LoadSceneAsync("Level", Engine::LoadSceneMode::Additive); })
        .AddAction(Record("loaded"));
    std::vector<int> doneAt;
    // This chain is a probe. It notes the first frame on which a poll sees the load done, so the
    // expected frame need not be written as a fixed number.
    Planner::Chain()->AddAwait([&](const AsyncStateInfoPtr& info) {
        if (load && load->isDone() && doneAt.empty())
            doneAt.push_back(Engine::Time::frameCount());
        info->IsComplete = !doneAt.empty();
    });
    Frames(4);
    ASSERT_EQ(doneAt.size(), 1u);
    EXPECT_EQ(trace, Trace{"loaded@" + std::to_string(doneAt[0])});
}

TEST_F(ChainStatesTest, RoutineStepRunsUnderTheEngineAndStopsWithItsChain) {
    int resumed = 0;
    // The coroutine reads its captures through the lambda object, so that object must stay alive,
    // as this named local does, while the routines run.
    auto routine = [&]() -> Engine::Routine {
        ++resumed;
        co_await Engine::NextFrame{};
        ++resumed;
        co_await Engine::NextFrame{};
        ++resumed;
    };
    Planner::Chain()->AddCoroutine(routine()).AddAction(Record("after"));
    auto stopped = Planner::Chain();
    stopped->AddCoroutine(routine());
    Frames(1);
    stopped->Terminate();
    Frames(4);
    // The first routine makes all three increments; the other made only its first, on frame 1,
    // before its chain was terminated.
    EXPECT_EQ(resumed, 3 + 1);
    // The routine runs on frames 1, 2 and 3, and its chain goes on in the pass after it ended.
    EXPECT_EQ(trace, Trace{"after@4"});
}
