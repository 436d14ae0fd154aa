/*
 * Steps tweens of plain values by calling the manager's update directly, with no scene or player
 * loop involved. The fixture's float is what most tweens read through a getter and write through a
 * setter, so a test can change it between steps and see what the tween makes of it. The manager is
 * static state shared by all tests, which is why the fixture resets it before and after each one.
 * Handles are used to steer a running tween, while counters captured by the callbacks record how
 * often it completed or was killed.
 */
#include "platform/runtime/Log.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using Engine::Tween::Ease;
using Engine::Tween::Handle;
using Engine::Tween::TweenManager;

// Tweens of a plain float, stepped by hand.
class TweenTest : public ::testing::Test {
protected:
    // Tweens made by Float capture the fixture, so one left in the manager after its test would
    // write to an object that no longer exists.
    void SetUp() override { TweenManager::Reset(); }
    void TearDown() override { TweenManager::Reset(); }

    // The start value is not passed in: the tween gets it from the getter, which lets a test set
    // it beforehand or even during a delay.
    Handle Float(float end, double duration) {
        return Engine::Tween::To<float>([this] { return value; },
                                        [this](float v) {
                                            value = v;
                                            ++writes;
                                        },
                                        end, duration);
    }
    // Gives the same time as scaled and as unscaled; a test that needs them to differ calls Update
    // itself.
    void Step(double dt, int frames = 1) {
        for (int i = 0; i < frames; ++i)
            TweenManager::Update(dt, dt);
    }

    float value = 0.0f;
    int writes = 0;
};

TEST_F(TweenTest, LinearValuesAreExactAtEachStepAndCompleteRunsOnce) {
    int completes = 0, kills = 0;
    auto tween = Float(1.0f, 1.0).SetEase(Ease::Linear).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    std::vector<float> seen;
    // Quarters are exact in binary floating point, so the samples can be compared for equality.
    for (int i = 0; i < 4; ++i) {
        Step(0.25);
        seen.push_back(value);
    }
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(tween.IsActive());
    // One more step after the end shows that a finished tween runs no callback again.
    Step(0.25);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, StepsThatSumShortOfTheDurationByRoundingStillEndIt) {
    int completes = 0;
    // With a start of 2 and an end of -3, a tween left a rounding error short would not equal -3
    // exactly.
    value = 2.0f;
    Float(-3.0f, 1.0).OnComplete([&] { ++completes; });
    Step(0.1, 10); // ten 0.1 s steps sum to 0.9999999999999999
    EXPECT_EQ(value, -3.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, TheDefaultEaseIsApplied) {
    Float(1.0f, 1.0);
    // The quadratic ease-out gives 1 - (1 - 0.5)^2 = 0.75, where a linear tween would give 0.5.
    Step(0.5);
    EXPECT_FLOAT_EQ(value, 0.75f); // OutQuad at half time
}

TEST_F(TweenTest, ACustomCurveReplacesTheEase) {
    // The curve maps elapsed share to travelled share: 0.5 becomes 0.25, which is 2.5 on the way
    // to 10.
    Float(10.0f, 1.0).SetEase(Engine::Tween::EaseCurve([](float t) { return t * t; }));
    Step(0.5);
    EXPECT_FLOAT_EQ(value, 2.5f);
    Step(0.5);
    EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenTest, TheDelayPassesFirstAndTheStartValueIsReadWhenItEnds) {
    Float(1.0f, 1.0).SetEase(Ease::Linear).SetDelay(0.5);
    Step(0.25);
    value = 0.5f; // changed during the delay: the tween starts from here
    Step(0.25);
    EXPECT_EQ(value, 0.5f);
    // A quarter of the remaining way from 0.5 to 1 adds 0.125, giving 0.625; a start read at
    // creation would give 0.25.
    Step(0.25);
    EXPECT_EQ(value, 0.625f);
    Step(0.75);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, TimeLeftOverFromTheDelayAdvancesTheTween) {
    Float(1.0f, 1.0).SetEase(Ease::Linear).SetDelay(0.25);
    // The single step covers the whole delay and has 0.25 s to spare, which must not be lost.
    Step(0.5);
    EXPECT_EQ(value, 0.25f);
}

TEST_F(TweenTest, ScaledTweensFreezeWithScaledTimeUnscaledOnesPlayOn) {
    float unscaledValue = 0.0f;
    Float(1.0f, 1.0).SetEase(Ease::Linear);
    Engine::Tween::To<float>([&] { return unscaledValue; }, [&](float v) { unscaledValue = v; }, 1.0f, 1.0)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    // The scaled time comes first and the unscaled time second.
    TweenManager::Update(0.0, 0.5); // time scale 0
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(unscaledValue, 0.5f);
}

TEST_F(TweenTest, KillByIdKillsOnlyThatIdWithoutCompleting) {
    int completes = 0, kills = 0;
    float other = 0.0f;
    Float(1.0f, 1.0).SetId("fade").OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    Engine::Tween::To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0).SetId("other");
    EXPECT_TRUE(TweenManager::IsTweening("fade"));
    EXPECT_EQ(TweenManager::Kill("fade"), 1);
    EXPECT_FALSE(TweenManager::IsTweening("fade"));
    EXPECT_TRUE(TweenManager::IsTweening("other"));
    EXPECT_EQ(TweenManager::Kill(""), 0);
    // Long enough for both tweens to finish, so a value still at 0 shows that the killed one never
    // wrote.
    Step(1.0);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(other, 1.0f);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndFirst) {
    int completes = 0;
    auto tween = Float(4.0f, 1.0).OnComplete([&] { ++completes; });
    // No step has run yet, so the jump to 4 comes from the kill alone.
    tween.Kill(true);
    EXPECT_EQ(value, 4.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, KillAllRunsEveryOnKill) {
    int kills = 0;
    for (int i = 0; i < 3; ++i)
        Float(1.0f, 1.0).OnKill([&] { ++kills; });
    EXPECT_EQ(TweenManager::KillAll(), 3);
    EXPECT_EQ(kills, 3);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, PauseHoldsThePlaceAndPlayResumes) {
    auto tween = Float(1.0f, 1.0).SetEase(Ease::Linear);
    Step(0.25);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    // Time spent paused is dropped: the tween resumes at 0.25 and the next quarter second brings
    // it to 0.5.
    Step(0.5);
    EXPECT_EQ(value, 0.25f);
    tween.Play();
    Step(0.25);
    EXPECT_EQ(value, 0.5f);
}

TEST_F(TweenTest, CompleteJumpsToTheEndOnceEvenBeforeItStarted) {
    int completes = 0;
    // With auto-kill off the tween stays alive once complete, so the second Complete meets a
    // finished tween and not a dead handle. The five-second delay is skipped as well.
    auto tween = Float(3.0f, 1.0).SetDelay(5).SetAutoKill(false).OnComplete([&] { ++completes; });
    tween.Complete();
    tween.Complete();
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(tween.IsComplete());
    tween.Play(); // a completed tween stays complete
    Step(0.5);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, RewindRestoresTheStartValueAndPauses) {
    // A start other than zero tells a restored start value apart from a plain reset to zero.
    value = 1.0f;
    auto tween = Float(2.0f, 1.0).SetEase(Ease::Linear);
    Step(0.5);
    tween.Rewind();
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(tween.IsPlaying());
    Step(0.5);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, RestartReplaysFromTheStartWaitingTheDelayAgainUnlessTold) {
    struct Case {
        bool includeDelay;
        float afterQuarter;
    };
    // In the quarter second after the restart, the first case spends all of it on the delay and
    // stays at 0; the second skips the delay and reaches 0.25.
    for (Case c : {Case{true, 0.0f}, Case{false, 0.25f}}) {
        SCOPED_TRACE(c.includeDelay);
        TweenManager::Reset();
        value = 0.0f;
        int completes = 0;
        auto tween =
            Float(1.0f, 1.0).SetEase(Ease::Linear).SetDelay(0.25).SetAutoKill(false).OnComplete([&] { ++completes; });
        // Exactly the 0.25 s delay plus the one-second run.
        Step(1.25);
        EXPECT_EQ(value, 1.0f);
        tween.Restart(c.includeDelay);
        EXPECT_EQ(value, 0.0f);
        Step(0.25);
        EXPECT_EQ(value, c.afterQuarter);
        // The first case needs the full second, the second only 0.75 s of it; both complete for
        // the second time.
        Step(1.0);
        EXPECT_EQ(value, 1.0f);
        EXPECT_EQ(completes, 2);
    }
}

TEST_F(TweenTest, YoyoLoopsPlayBackAndRestartLoopsJumpBack) {
    struct Case {
        Engine::Tween::LoopType type;
        std::vector<float> values;
    };
    // Samples fall every half second over two one-second loops. At 1.0 s a yoyo is at its turning
    // point, 1, while a restarting loop already shows the start of its second run, 0. At 2.0 s the
    // restarting tween is finished and holds its end value, 1.
    const Case cases[] = {
        {Engine::Tween::LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f}},
        {Engine::Tween::LoopType::Restart, {0.5f, 0.0f, 0.5f, 1.0f}},
    };
    for (const auto& c : cases) {
        TweenManager::Reset();
        value = 0.0f;
        int completes = 0;
        auto tween = Float(1.0f, 1.0).SetEase(Ease::Linear).SetLoops(2, c.type).OnComplete([&] { ++completes; });
        // The duration covers both loops unless false is passed, which gives a single loop.
        EXPECT_EQ(tween.duration(), 2.0);
        EXPECT_EQ(tween.duration(false), 1.0);
        std::vector<float> seen;
        for (int i = 0; i < 4; ++i) {
            Step(0.5);
            seen.push_back(value);
        }
        EXPECT_EQ(seen, c.values);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteAndIgnoreComplete) {
    int completes = 0;
    auto tween = Float(1.0f, 1.0).SetEase(Ease::Linear).SetLoops(-1, Engine::Tween::LoopType::Yoyo).OnComplete([&] {
        ++completes;
    });
    // Ten seconds are ten loops, an even number, so the yoyo is back at 0 and moving forward; the
    // later half second therefore gives 0.5.
    Step(0.25, 40);
    tween.Complete();
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(completes, 0);
    Step(0.5);
    EXPECT_EQ(value, 0.5f);
}

TEST_F(TweenTest, PlayBackwardsReturnsToTheStartAndStops) {
    int completes = 0;
    // Auto-kill would end the tween at its first completion and leave nothing to play backwards.
    auto tween = Float(1.0f, 1.0).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ++completes; });
    Step(1.0);
    tween.PlayBackwards();
    Step(0.25);
    EXPECT_EQ(value, 0.75f);
    // Only 0.75 s remain on the way back, so this step overshoots and the value must stop at 0.
    Step(1.0);
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_TRUE(tween.IsActive());
    tween.PlayForward();
    Step(1.0);
    EXPECT_EQ(value, 1.0f);
    // The two completions are the two forward runs; arriving at the start backwards adds none.
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, SnappingRoundsToWholeUnits) {
    Float(10.0f, 1.0).SetEase(Ease::Linear).SetSnapping(true);
    // The unrounded value would be 3.3.
    Step(0.33);
    EXPECT_EQ(value, 3.0f);
}

TEST_F(TweenTest, ZeroDurationEndsOnTheFirstStep) {
    int completes = 0;
    Float(5.0f, 0.0).OnComplete([&] { ++completes; });
    // Creating the tween writes nothing, even with no duration; the end value waits for the first
    // update, which may have a time step of zero.
    EXPECT_EQ(value, 0.0f);
    Step(0.0);
    EXPECT_EQ(value, 5.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, ATweenMadeInsideACallbackStartsOnTheNextStep) {
    float second = 0.0f;
    Float(1.0f, 0.5).OnComplete([&] {
        Engine::Tween::To<float>([&] { return second; }, [&](float v) { second = v; }, 1.0f, 0.5).SetEase(Ease::Linear);
    });
    // The new tween is added while the manager is in the middle of this step and must not receive
    // any of its time.
    Step(0.5);
    EXPECT_EQ(second, 0.0f);
    // Half of the second tween's 0.5 s duration.
    Step(0.25);
    EXPECT_EQ(second, 0.5f);
}

// What a callback does to its own tween, and what the tween still does afterwards.
TEST_F(TweenTest, CallbacksMayCompleteKillOrRestartTheirTween) {
    // Each case runs one action from inside the completion callback and gives the state expected
    // after the step. Without a restart the finished tween is killed once, however the action asks
    // for it; a restart keeps it alive with no kill.
    struct Case {
        const char* name;
        std::function<void(Handle&)> inComplete;
        bool activeAfter;
        int kills;
    };
    const Case cases[] = {
        {"kill", [](Handle& h) { h.Kill(); }, false, 1},
        {"kill completing", [](Handle& h) { h.Kill(true); }, false, 1},
        {"complete again", [](Handle& h) { h.Complete(); }, false, 1},
        {"restart", [](Handle& h) { h.Restart(); }, true, 0},
        {"kill all", [](Handle&) { TweenManager::KillAll(true); }, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The restart case leaves an active tween whose callbacks refer to locals of that pass, so
        // it is dropped before another pass steps the manager.
        TweenManager::Reset();
        value = 0.0f;
        int completes = 0, kills = 0;
        // The handle is stored before the callbacks are attached, because they capture it by
        // reference and use it when they run.
        Handle tween = Float(1.0f, 1.0);
        tween.OnComplete([&] {
            ++completes;
            c.inComplete(tween);
        });
        tween.OnKill([&] {
            ++kills;
            tween.Kill(); // killing from on-kill does nothing more
        });
        Step(1.0);
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(kills, c.kills);
        EXPECT_EQ(tween.IsActive(), c.activeAfter);
    }
}

TEST_F(TweenTest, ACallbackMayKillOtherTweensOfTheSameStep) {
    float other = 0.0f;
    int otherKills = 0;
    // Created first so that it is stepped first; its callback then kills the other tween before
    // that one has written anything.
    Float(1.0f, 0.5).OnComplete([] { TweenManager::Kill("other"); });
    Engine::Tween::To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0).SetId("other").OnKill([&] {
        ++otherKills;
    });
    Step(0.5);
    EXPECT_EQ(otherKills, 1);
    EXPECT_EQ(other, 0.0f); // killed before its turn in the step
}

TEST_F(TweenTest, SubscribersHearCompletionAndKillUntilTheyUnsubscribe) {
    int completes = 0, kills = 0, dropped = 0;
    auto tween = Float(1.0f, 1.0);
    // The returned subscriptions are kept in variables through the step; resetting one, as done
    // below with the third, ends it.
    auto onComplete = tween.SubscribeComplete([&] { ++completes; });
    auto onKill = tween.SubscribeKill([&] { ++kills; });
    auto removed = tween.SubscribeComplete([&] { ++dropped; });
    removed.Reset();
    Step(1.0);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(dropped, 0);
}

TEST_F(TweenTest, AThrowingSetterIsLoggedOnceAndKillsItsTween) {
    Runtime::LogCapture log;
    int kills = 0;
    auto tween = Engine::Tween::To<float>([] { return 0.0f; }, [](float) { throw std::runtime_error("setter broke"); },
                                          1.0f, 1.0)
                     .OnKill([&] { ++kills; });
    // The first step throws and kills the tween, so the other two steps must add neither a log
    // entry nor a kill.
    Step(0.25, 3);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(log.Count(Runtime::LogLevel::Exception), 1u);
    EXPECT_TRUE(log.Contains("setter broke"));
}

TEST_F(TweenTest, AnEmptyHandleDoesNothing) {
    Handle none;
    // The setters still return a usable handle when there is no tween behind it, so the chain can
    // run to its end.
    none.SetDelay(1).SetEase(Ease::Linear).OnComplete([] {});
    none.Complete();
    none.Restart();
    EXPECT_FALSE(none.IsActive());
    EXPECT_FALSE(none.IsPlaying());
    EXPECT_EQ(none.id(), "");
}

} // namespace

namespace {

TEST_F(TweenTest, GotoRendersAPointAndStaysThereOrCompletesAtTheEnd) {
    int completes = 0;
    auto held = Float(4.0f, 2.0).SetEase(Ease::Linear).SetDelay(1.0).OnComplete([&] { ++completes; });
    // One second of the two-second run is halfway to 4.
    held.Goto(1.0); // the delay counts as waited
    EXPECT_EQ(value, 2.0f);
    Step(0.5);
    EXPECT_EQ(value, 2.0f) << "paused where it went";
    // The jump lands on 1; with true it keeps playing, and half a second later the run is at 1.0
    // s, which gives 2.
    held.Goto(0.5, true);
    Step(0.5);
    EXPECT_EQ(value, 2.0f) << "plays on from there";
    // A time past the two-second end stops at the end value and completes the tween, which
    // auto-kill then removes.
    held.Goto(5.0);
    EXPECT_EQ(value, 4.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(held.IsActive());
}

TEST_F(TweenTest, ColoursTweenEveryChannel) {
    // The channels rise, fall and stand still, so one that was skipped or mixed up with another
    // would show: after a quarter, 0 becomes 0.25 and 1 becomes 0.75.
    Engine::Color colour{0.0f, 1.0f, 0.5f, 1.0f};
    Engine::Tween::To<Engine::Color>([&] { return colour; }, [&](Engine::Color c) { colour = c; },
                                     Engine::Color{1.0f, 0.0f, 0.5f, 0.0f}, 1.0)
        .SetEase(Ease::Linear);
    Step(0.25);
    EXPECT_EQ(colour, (Engine::Color{0.25f, 0.75f, 0.5f, 0.75f}));
}

} // namespace
