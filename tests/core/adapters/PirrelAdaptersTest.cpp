/*
 * Runs the event, tween, audio and coroutine adapters of Pirrel::Asyncs and sets some of them
 * against their Halvo::Core::Asyncs counterparts. Tests typically hang callbacks on a legacy chain
 * or awaiter, advance the world in quarter-second frames and compare a trace whose entries carry
 * the frame they ran on, such as "after@4", so order and delay are checked together. The editions
 * have separate planners and event registries, and several tests depend on that separation.
 */
#include "core/adapters/AudioExtensions.h"
#include "core/adapters/CoroutinesExtension.h"
#include "core/adapters/EventAwaiters.h"
#include "core/adapters/TweenAwaiter.h"
#include "core/adapters/TweenExtension.h"
#include "core/asyncs/PromiseMethodBuilder.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/MainThreadContext.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"
#include "tests/common/DrainUntil.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Current = Halvo::Core::Asyncs;
namespace Legacy = Pirrel::Asyncs;
using Trace = std::vector<std::string>;

namespace {

// The legacy edition's adapters in chains of the legacy planner; frames of a quarter second.
class PirrelAdaptersTest : public ::testing::Test {
protected:
    // Planner state is reached through static calls and would outlast the fixture. The reset
    // happens here, while world and trace still exist, because callbacks made by Record point into
    // the fixture.
    void TearDown() override {
        Legacy::Planner::ResetForTests();
        Current::Planner::ResetForTests();
    }
    void Tick(int frames = 1) { world.Tick(0.25, frames); }
    // The name is copied into the callback, but the frame number is read when the callback runs,
    // not when it is made.
    std::function<void()> Record(std::string name) {
        return [this, name] { trace.push_back(name + "@" + std::to_string(Engine::Time::frameCount())); };
    }
    // The tween keeps a reference to value, so the float passed in must outlive it.
    Engine::Tween::Handle Fade(float& value, float end, double seconds, const char* id = "") {
        return Engine::Tween::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, seconds)
            .SetId(id);
    }
    static Engine::Audio::AudioSource& Speaker() {
        return *Engine::SceneObject::Create("Speaker")->AddComponent<Engine::Audio::AudioSource>();
    }
    static std::shared_ptr<Engine::Audio::AudioClip> Clip(double seconds) {
        return std::make_shared<Engine::Audio::AudioClip>(Engine::Audio::AudioClip::WithLength("hit", seconds));
    }

    Halvo::Testing::TestWorld world;
    Trace trace;
};

TEST_F(PirrelAdaptersTest, LegacyChainWaitsForItsOwnNamedEventOldestFirst) {
    auto first = Legacy::EventAwaiters::Enqueue("gate")->State();
    auto second = Legacy::EventAwaiters::Enqueue("gate")->State();
    auto current = Current::EventAwaiters::Enqueue("gate")->State();
    // The await step is polled on each pass and lets the chain go on once IsComplete is set to
    // true.
    Legacy::Planner::Chain()
        ->AddAwait([first](const Current::AsyncStateInfoPtr& info) { info->IsComplete = first->IsCompleted(); })
        .AddAction(Record("through"));
    first->OnCompleted(Record("first"));
    second->OnCompleted(Record("second"));
    Tick(2);
    EXPECT_TRUE(trace.empty());

    Legacy::EventAwaiters::Invoke("gate");
    EXPECT_TRUE(trace.empty()); // continuations are posted
    Tick();
    // Frames 1 and 2 passed before the Invoke, so everything lands on frame 3: the posted
    // continuations run first, in queue order, and then the chain's poll sees that first is
    // completed.
    EXPECT_EQ(trace, (Trace{"first@3", "second@3", "through@3"}));
    // The editions keep separate registries.
    EXPECT_FALSE(current->IsCompleted());
    // Invoke empties the legacy queue but keeps its key, while the waiter of the same name in the
    // other registry is still queued.
    EXPECT_TRUE(Legacy::EventAwaiters::GetAwaiters().at("gate").empty());
    EXPECT_EQ(Current::EventAwaiters::GetAwaiters().at("gate").size(), 1u);
}

TEST_F(PirrelAdaptersTest, LegacyTweenAwaiterResumesAPassAfterCompletionAndNeverAfterAKill) {
    float completing = 0, killed = 0;
    auto done = Fade(completing, 1.0f, 0.5);
    auto gone = Fade(killed, 1.0f, 0.5);
    Legacy::TweenExtensions::GetAwaiter(done)->OnCompleted(Record("completed"));
    Legacy::TweenExtensions::GetAwaiter(gone)->OnCompleted(Record("killed"));
    gone.Kill();
    Tick(4);
    // A tween of 0.5 s takes two frames of 0.25 s, hence frame 2. Four ticks leave time for a late
    // entry from the killed tween, and none may come.
    EXPECT_EQ(trace, Trace{"completed@2"});
    EXPECT_FLOAT_EQ(completing, 1.0f);
}

TEST_F(PirrelAdaptersTest, LegacyTweenStepsRunAfterOrBesideTheLastStep) {
    float a = 0, b = 0, c = 0;
    auto chain = Legacy::Planner::Chain();
    Legacy::TweenExtension::AddTween(*chain, [&] {
        Record("a starts")();
        return Fade(a, 1.0f, 0.5);
    });
    // A joined step starts beside the one before it instead of after it. The trailing 2.0f is
    // handed to the lambda as end.
    Legacy::TweenExtension::JoinTween<float>(
        *chain,
        [&](float end) {
            Record("b starts")();
            return Fade(b, end, 1.0);
        },
        2.0f);
    Legacy::TweenExtension::AddTween<float, double>(
        *chain,
        [&](float end, double seconds) {
            Record("c starts")();
            return Fade(c, end, seconds);
        },
        3.0f, 0.25);
    chain->AddAction(Record("done"));
    Halvo::Testing::Frames quarters;
    // The frame numbers expected below hold only for this step length.
    quarters.dt = 0.25;
    ASSERT_TRUE(Halvo::Testing::DrainUntil([&] { return chain->isComplete(); }, quarters));
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 2.0f);
    EXPECT_FLOAT_EQ(c, 3.0f);
    // a and b start together on frame 1. b needs 1.0 / 0.25 = 4 frames, so c starts on frame 5
    // although a was over earlier; c lasts a single frame, which puts the final action on frame 6.
    EXPECT_EQ(trace, (Trace{"a starts@1", "b starts@1", "c starts@5", "done@6"}));
}

TEST_F(PirrelAdaptersTest, LegacyOneShotSoundChainEndsWhenTheClipEnds) {
    auto& source = Speaker();
    Legacy::AudioExtensions::PlayOneShotAsync(source, Clip(0.6), 0.5f)->AddAction(Record("after"));
    Tick();
    ASSERT_EQ(source.oneShots().size(), 1u);
    EXPECT_FLOAT_EQ(source.oneShots()[0].volumeScale, 0.5f);
    Tick(2);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_TRUE(trace.empty());
    Tick(2);
    EXPECT_FALSE(source.isPlaying());
    // Started on frame 1, the clip of 0.6 s has played 0.5 s by frame 3 and 0.75 s by frame 4, so
    // the chain moves on at frame 4.
    EXPECT_EQ(trace, Trace{"after@4"});
}

TEST_F(PirrelAdaptersTest, LegacyRoutineChainEndsThePassAfterTheRoutine) {
    // The log is a parameter rather than a capture, so the coroutine frame holds the reference
    // itself and does not depend on the lambda object.
    auto routine = [](Trace& log) -> Engine::Routine {
        log.push_back("start@" + std::to_string(Engine::Time::frameCount()));
        co_await Engine::NextFrame{};
        log.push_back("end@" + std::to_string(Engine::Time::frameCount()));
    };
    Legacy::CoroutinesExtension::AsAsync(routine(trace))->AddAction(Record("after"));
    Tick(4);
    // The routine ends on frame 2, and the chain goes on in the pass after that.
    EXPECT_EQ(trace, (Trace{"start@1", "end@2", "after@3"}));
}

// Each legacy adapter's chain is one of the legacy planner's: only its TerminateAll ends it.
TEST_F(PirrelAdaptersTest, LegacyAdapterChainsBelongToTheLegacyPlanner) {
    auto& source = Speaker();
    struct Case {
        const char* name;
        std::function<std::shared_ptr<Legacy::AsyncChain>()> make;
    };
    // None of these steps would end by itself during the test: the clip lasts 10 s, the enumerator
    // always has another element, and the routine loops forever. Completion can therefore come
    // only from a termination.
    const std::vector<Case> cases{
        {"sound", [&] { return Legacy::AudioExtensions::PlayOneShotAsync(source, Clip(10)); }},
        {"enumerator", [] { return Legacy::CoroutinesExtension::AsAsync(Current::Enumerator([] { return true; })); }},
        {"routine",
         [] {
             return Legacy::CoroutinesExtension::AsAsync([]() -> Engine::Routine {
                 for (;;)
                     co_await Engine::NextFrame{};
             }());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto chain = c.make();
        Tick();
        // Terminating the other edition's planner must not reach this chain; the tick after it
        // gives a wrong termination time to show.
        Current::Planner::TerminateAll();
        Tick();
        EXPECT_FALSE(chain->isComplete());
        Legacy::Planner::TerminateAll();
        Tick();
        EXPECT_TRUE(chain->isComplete());
    }
    // The loop covers nine frames, or 2.25 s of a 10 s clip, so the silence comes from the
    // termination and not from the clip's end.
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(PirrelAdaptersTest, LegacyAwaitersAreNotTerminableWhereTheCurrentOnesAre) {
    // These are compile-time checks, so breaking one stops the build rather than failing the test
    // at run time.
    static_assert(Current::TerminableAwaiter<Current::TweenAwaiter>);
    static_assert(Current::TerminableAwaiter<Current::EventAwaiter::Awaiter>);
    static_assert(!std::is_base_of_v<Current::ITerminatePromiseListener, Legacy::TweenAwaiter>);
    static_assert(!std::is_base_of_v<Current::ITerminatePromiseListener, Legacy::EventAwaiter::Awaiter>);

    float current = 0, legacy = 0;
    // The ids differ on purpose: termination kills tweens by id, and a shared id would take the
    // legacy tween down too.
    auto currentTween = Fade(current, 1.0f, 0.5, "current");
    auto legacyTween = Fade(legacy, 1.0f, 0.5, "legacy");
    auto currentAwaiter = Current::TweenExtensions::GetAwaiter(currentTween);
    currentAwaiter->OnCompleted(Record("current resumed"));
    Legacy::TweenExtensions::GetAwaiter(legacyTween)->OnCompleted(Record("legacy resumed"));
    // What terminating the awaiting promise does to the current awaiter; the legacy one has nothing to call.
    static_cast<Current::ITerminatePromiseListener&>(*currentAwaiter).OnTerminatePromise();
    EXPECT_FALSE(currentTween.IsActive());
    EXPECT_TRUE(legacyTween.IsActive());
    Tick(4);
    EXPECT_EQ(trace, Trace{"legacy resumed@2"});
    // The kill came before the first tick, so this tween never moved its value.
    EXPECT_FLOAT_EQ(current, 0.0f);
}

} // namespace
