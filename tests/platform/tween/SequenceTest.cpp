/*
 * Builds sequences from linear tweens on two floats and checks timing, callbacks, loops,
 * rewinding, killing and misuse. Step drives the static TweenManager, which the fixture resets
 * around each test, and the values of `a` and `b` then show where the timeline stands. Once
 * nested, a tween is moved and killed through its sequence. Building has to be finished before the
 * first update.
 */
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::Tween::Ease;
using Engine::Tween::Handle;
using Engine::Tween::Sequence;
using Engine::Tween::TweenManager;

class SequenceTest : public ::testing::Test {
protected:
    void SetUp() override { TweenManager::Reset(); }
    void TearDown() override { TweenManager::Reset(); }

    // The tween keeps a reference to `target`, so the float must outlive it; fixture members do.
    // With a linear ease, the value directly shows the share of time played.
    Handle Linear(float& target, float end, double duration) {
        return Engine::Tween::To<float>([&target] { return target; }, [&target](float v) { target = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    // Update takes a scaled and an unscaled step. Passing the same value to both moves tweens on
    // either clock.
    void Step(double dt, int frames = 1) {
        for (int i = 0; i < frames; ++i)
            TweenManager::Update(dt, dt);
    }

    float a = 0.0f;
    float b = 0.0f;
};

TEST_F(SequenceTest, AppendPlaysInTurnAndJoinAlongside) {
    auto sequence = Sequence::Create();
    // `a` runs 0 to 1 and `b` 0 to 2 during the first second, then `a` runs back to 0 during the
    // next.
    sequence.Append(Linear(a, 1.0f, 1.0)).Join(Linear(b, 2.0f, 1.0)).Append(Linear(a, 0.0f, 1.0));
    EXPECT_EQ(sequence.duration(), 2.0);
    EXPECT_EQ(TweenManager::ActiveCount(), 1); // the nested tweens play only through the sequence
    Step(0.5);
    EXPECT_EQ(a, 0.5f);
    EXPECT_EQ(b, 1.0f);
    // This step goes from 0.5 to 1.5 across the join. The first tween must reach 1 before the
    // second reads its start value, or the way back would begin at 0.5.
    Step(1.0);
    EXPECT_EQ(a, 0.5f); // the second tween on `a` took over from the end of the first
    EXPECT_EQ(b, 2.0f);
    Step(0.5);
    EXPECT_EQ(a, 0.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, InsertedTweensKeepTheirOwnDelayAndIntervalsAndCallbacksTakeTime) {
    std::vector<std::string> events;
    auto sequence = Sequence::Create();
    // Placed at 0.5 with a delay of 0.5, the tween moves from 1.0 to 2.0. The interval extends the
    // timeline to 2.5, where the callback sits without adding length.
    sequence.Insert(0.5, Linear(a, 1.0f, 1.0).SetDelay(0.5))
        .AppendInterval(0.5)
        .AppendCallback([&] { events.push_back("callback"); })
        .OnComplete([&] { events.push_back("complete"); });
    EXPECT_EQ(sequence.duration(), 2.5);
    Step(1.0);
    EXPECT_EQ(a, 0.0f);
    Step(0.5);
    EXPECT_EQ(a, 0.5f);
    Step(0.5);
    EXPECT_EQ(a, 1.0f);
    EXPECT_TRUE(events.empty());
    Step(0.5);
    // A callback at the very end still runs before the sequence's own OnComplete.
    EXPECT_EQ(events, (std::vector<std::string>{"callback", "complete"}));
}

TEST_F(SequenceTest, NestedOnCompleteRunsWhenItsPartEnds) {
    int nestedCompletes = 0;
    auto sequence = Sequence::Create();
    sequence.Append(Linear(a, 1.0f, 0.5).OnComplete([&] { ++nestedCompletes; })).Append(Linear(b, 1.0f, 0.5));
    Step(0.5);
    EXPECT_EQ(nestedCompletes, 1);
    Step(0.5);
    // The second part's end, which also ends the sequence, must not report the first part again.
    EXPECT_EQ(nestedCompletes, 1);
}

TEST_F(SequenceTest, RestartingLoopsRewindTheNestedTweensEachLoop) {
    int callbacks = 0, completes = 0;
    auto sequence = Sequence::Create();
    sequence.Append(Linear(a, 1.0f, 1.0)).AppendCallback([&] { ++callbacks; });
    sequence.SetLoops(3).OnComplete([&] { ++completes; });
    std::vector<float> seen;
    for (int i = 0; i < 6; ++i) {
        Step(0.5);
        seen.push_back(a);
    }
    // Reading at a loop boundary shows the next loop's start, so 1.0 s and 2.0 s give 0. The last
    // loop has no successor and stays at 1.
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 0.0f, 0.5f, 0.0f, 0.5f, 1.0f}));
    // The callback at the end of the timeline runs in each loop, even though the same step
    // rewinds; OnComplete waits for the last loop.
    EXPECT_EQ(callbacks, 3);
    EXPECT_EQ(completes, 1);
}

TEST_F(SequenceTest, RewindAndRestartActOnTheWholeTimeline) {
    auto sequence = Sequence::Create();
    sequence.Append(Linear(a, 1.0f, 1.0)).Append(Linear(b, 1.0f, 1.0)).SetAutoKill(false);
    sequence.SetUpdate(true).SetDelay(0.5);
    // No scaled time passes, but SetUpdate(true) follows the unscaled step. 2.0 minus the delay of
    // 0.5 is 1.5 on the timeline: `a` is done and `b` is halfway.
    TweenManager::Update(0.0, 2.0);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 0.5f);
    sequence.Rewind();
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
    sequence.Restart();
    // Restart applies the delay again: 1.0 - 0.5 leaves 0.5 of the first tween.
    TweenManager::Update(0.0, 1.0);
    EXPECT_EQ(a, 0.5f);
    EXPECT_EQ(b, 0.0f);
}

TEST_F(SequenceTest, KillingTheSequenceRunsTheNestedOnKill) {
    int kills = 0;
    auto nested = Linear(a, 1.0f, 1.0).OnKill([&] { ++kills; });
    auto sequence = Sequence::Create();
    sequence.Append(nested).OnKill([&] { ++kills; });
    nested.Kill(); // nested: controlled through the sequence only
    EXPECT_EQ(kills, 0);
    sequence.Kill();
    // One call comes from the nested tween and one from the sequence.
    EXPECT_EQ(kills, 2);
    EXPECT_FALSE(nested.IsActive());
}

TEST_F(SequenceTest, ACallbackMayKillItsSequence) {
    auto sequence = Sequence::Create();
    // The kill happens inside the update that is playing the sequence. The tween placed after the
    // callback must not start in that same step, so `a` stays 0.
    sequence.AppendCallback([&] { sequence.Kill(); }).Append(Linear(a, 1.0f, 1.0));
    Step(0.5);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(a, 0.0f);
}

TEST_F(SequenceTest, BuildingMistakesThrow) {
    auto sequence = Sequence::Create();
    auto tween = Linear(a, 1.0f, 1.0);
    sequence.Append(tween);
    // A tween can have one place in one sequence. One that loops for ever has no end to place the
    // next part after, and an empty handle has nothing to play.
    EXPECT_THROW(sequence.Append(tween), std::logic_error);
    EXPECT_THROW(sequence.Append(Linear(b, 1.0f, 1.0).SetLoops(-1)), std::logic_error);
    EXPECT_THROW(sequence.Append(Handle()), std::logic_error);
    Step(0.1);
    // After the first update the timeline is fixed, so even a valid tween is refused.
    EXPECT_THROW(sequence.Append(Linear(b, 1.0f, 1.0)), std::logic_error);
}

} // namespace
