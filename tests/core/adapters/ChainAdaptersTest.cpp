/*
 * Checks the adapters that turn sounds, coroutines and tweens into steps of a planner chain. A
 * test builds a chain, appends a recording action as its last step, and ticks the world so that
 * the planner moves the chain on. The shared trace then shows whether that action ran, and in
 * which frame, while the audio source or the tweened variables show what the step itself did.
 */
#include "core/adapters/AudioExtensions.h"
#include "core/adapters/CoroutinesExtension.h"
#include "core/adapters/TweenExtension.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Halvo::Core::Asyncs;

namespace {

// Chains run in the planner's per-frame pass; frames of a quarter second.
class ChainAdaptersTest : public ::testing::Test {
protected:
    // The planner outlives a single test, while recorded actions point into the fixture. Resetting
    // here, before the members are destroyed, keeps a leftover chain from calling into a fixture
    // that is gone.
    void TearDown() override { Planner::ResetForTests(); }
    void Tick(int frames = 1) { world.Tick(0.25, frames); }
    // The frame number is read when the action runs, not when it is made, so an entry such as
    // "after@3" tells when the step was reached.
    std::function<void()> Record(std::string name) {
        return [this, name] { trace.push_back(name + "@" + std::to_string(Engine::Time::frameCount())); };
    }

    Halvo::Testing::TestWorld world;
    std::vector<std::string> trace;
};

TEST_F(ChainAdaptersTest, OneShotSoundStepPlaysOnceAndEndsWhenTheSourceFalls) {
    auto* source = Engine::SceneObject::Create("Speaker")->AddComponent<Engine::Audio::AudioSource>();
    auto clip = std::make_shared<Engine::Audio::AudioClip>(Engine::Audio::AudioClip::WithLength("hit", 0.6));
    AudioExtensions::PlayOneShotAsync(*source, clip, 0.5f)->AddAction(Record("after"));
    Tick();
    ASSERT_EQ(source->oneShots().size(), 1u);
    EXPECT_FLOAT_EQ(source->oneShots()[0].volumeScale, 0.5f);
    // The first tick starts the sound. Two more frames make 0.5 seconds, short of the clip's 0.6,
    // so the chain still waits; the next two bring it to 1.0 and the following step runs.
    Tick(2);
    EXPECT_TRUE(trace.empty());
    Tick(2);
    EXPECT_EQ(trace.size(), 1u);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(ChainAdaptersTest, TerminatingTheSoundChainStopsTheSource) {
    auto* source = Engine::SceneObject::Create("Speaker")->AddComponent<Engine::Audio::AudioSource>();
    auto clip = std::make_shared<Engine::Audio::AudioClip>(Engine::Audio::AudioClip::WithLength("loop", 10));
    auto chain = AudioExtensions::PlayOneShotAsync(*source, clip);
    Tick();
    ASSERT_TRUE(source->isPlaying());
    // The clip lasts ten seconds, so only the termination can account for the source falling
    // silent.
    chain->Terminate();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(ChainAdaptersTest, RoutineChainEndsThePassAfterTheRoutine) {
    auto routine = [](std::vector<std::string>& log) -> Engine::Routine {
        log.push_back("start");
        co_await Engine::NextFrame{};
        log.push_back("end");
    };
    CoroutinesExtension::AsAsync(routine(trace))->AddAction(Record("after"));
    int elements = 0;
    // The condition gives true, true, then false, so it is called three times and not again; the
    // step after it runs in frame 3.
    CoroutinesExtension::AsAsync(Enumerator([&] { return ++elements < 3; }))->AddAction(Record("enumerated"));
    Tick(4);
    // Four entries are due: "start", "end" and one from each chain's last action. Because two
    // chains share the trace, only the first position is fixed and the others are searched for.
    ASSERT_GE(trace.size(), 4u);
    EXPECT_EQ(trace[0], "start");
    EXPECT_EQ(elements, 3);
    EXPECT_NE(std::find(trace.begin(), trace.end(), "end"), trace.end());
    EXPECT_NE(std::find(trace.begin(), trace.end(), "enumerated@3"), trace.end());
}

TEST_F(ChainAdaptersTest, TweenStepsRunAfterOrBesideTheLastStep) {
    // The tweens write to these locals by reference, so the chain has to finish before the test
    // returns.
    float a = 0, b = 0, c = 0;
    auto chain = Planner::Chain();
    TweenExtension::AddTween(
        *chain, [&] { return Engine::Tween::To<float>([&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.5); });
    TweenExtension::JoinTween<float>(
        *chain,
        [&](float end) { return Engine::Tween::To<float>([&] { return b; }, [&](float v) { b = v; }, end, 0.5); },
        2.0f);
    // The third tween follows the joined pair: 0.5 seconds side by side and then 0.25 makes 0.75,
    // within the one second ticked below. The trailing 3.0f and 0.25 are handed to the factory as
    // end and seconds.
    TweenExtension::AddTween<float, float>(
        *chain,
        [&](float end, float seconds) {
            // Record only builds an action; the second pair of parentheses runs it right away,
            // noting the moment the factory is called.
            Record("third starts")();
            return Engine::Tween::To<float>([&] { return c; }, [&](float v) { c = v; }, end, seconds);
        },
        3.0f, 0.25);
    chain->AddAction(Record("done"));
    Tick(4);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 2.0f);
    EXPECT_FLOAT_EQ(c, 3.0f);
    // Two entries also mean that the factory ran exactly once. The comparisons below cut off the
    // frame number and check the names and their order alone.
    ASSERT_EQ(trace.size(), 2u);
    EXPECT_EQ(trace[0].substr(0, 12), "third starts");
    EXPECT_EQ(trace[1].substr(0, 4), "done");
}

} // namespace
