/*
 * Steps skeleton animations in quarter-second frames and checks when track entries complete, wrap,
 * queue up and replace each other. A frame moves an entry's track time on by the frame time
 * multiplied by the engine, state and entry scales; completion, looping and queued starts are all
 * judged from that time. The hero data's idle and Revive animations end exactly on frames, so
 * exact counts and times can be expected.
 */
#include "SkeletonTestSupport.h"

#include "platform/engine/Time.h"

#include <vector>

namespace SkeletonTest {
namespace {

// The expected completions are frames * 0.25 * stateScale * entryScale / duration, rounded down,
// and at most one without looping. EntryTimeScale gives 8 * 0.25 * 0.5 = 1 s of idle, which is two
// passes; OnceWithoutLoop covers four durations but completes once.
struct PlayCase {
    const char* name;
    const char* animation; // idle lasts 0.5 s, Revive 1 s
    bool loop;
    float stateScale, entryScale;
    int frames;
    int completions;
};

class PlayTest : public HeroTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(PlayTest, CompletesAfterItsDurationInSteppedFrames) {
    const PlayCase& c = GetParam();
    Engine::Skeleton::TrackEntry* entry = state().SetAnimation(0, c.animation, c.loop);
    ASSERT_NE(entry, nullptr);
    state().SetTimeScale(c.stateScale);
    entry->SetTimeScale(c.entryScale);
    int completions = 0;
    auto subscription = entry->onComplete().Connect([&](Engine::Skeleton::TrackEntry& done) {
        EXPECT_EQ(&done, entry);
        ++completions;
    });
    world.Tick(Frame, c.frames);
    EXPECT_EQ(completions, c.completions);
    // A looping entry also counts as complete once its first pass is over, although it goes on
    // playing.
    EXPECT_EQ(entry->isComplete(), c.completions > 0);
    EXPECT_EQ(state().GetCurrent(0), entry) << "a finished entry stays current";
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayTest,
                         ::testing::Values(PlayCase{"NotYet", "idle", false, 1, 1, 1, 0},
                                           PlayCase{"AtItsDuration", "idle", false, 1, 1, 2, 1},
                                           PlayCase{"OnceWithoutLoop", "idle", false, 1, 1, 8, 1},
                                           PlayCase{"EveryPassWhenLooping", "idle", true, 1, 1, 6, 3},
                                           PlayCase{"StateTimeScale", "Revive", false, 2, 1, 2, 1},
                                           PlayCase{"EntryTimeScale", "idle", true, 1, 0.5f, 8, 2},
                                           PlayCase{"StoppedByAZeroScale", "idle", true, 0, 1, 8, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeroTest, AnimationsAdvanceByScaledFrameTime) {
    Engine::Skeleton::TrackEntry* entry = state().SetAnimation(0, "Revive", false);
    Engine::Time::SetTimeScale(0.5);
    world.Tick(Frame, 3);
    // Three frames of 0.25 s at half the engine's speed: 0.75 * 0.5 = 0.375.
    EXPECT_FLOAT_EQ(entry->trackTime(), 0.375f);
    view->SetEnabled(false);
    world.Tick(Frame, 3);
    EXPECT_FLOAT_EQ(entry->trackTime(), 0.375f) << "a disabled view holds its animations";
}

TEST_F(HeroTest, LoopingWrapsTheAnimationTime) {
    Engine::Skeleton::TrackEntry* entry = state().SetAnimation(0, "idle", true);
    world.Tick(Frame, 3);
    EXPECT_FLOAT_EQ(entry->trackTime(), 0.75f);
    // Track time keeps growing across passes, while animation time is the position within the
    // current one: 0.75 - 0.5 = 0.25.
    EXPECT_FLOAT_EQ(entry->animationTime(), 0.25f);
    entry->SetLoop(false);
    // Without looping the position stops at the duration. It is worked out from the track time on
    // request, so the change shows without another tick.
    EXPECT_FLOAT_EQ(entry->animationTime(), 0.5f);
}

TEST_F(HeroTest, AQueuedAnimationStartsAfterTheDelayFromItsOwnTime) {
    // The offer's hero render: revive from half-way, then idle 1.5 s into the revive's track time.
    Engine::Skeleton::TrackEntry* revive = state().SetAnimation(0, "Revive", false);
    revive->SetTrackTime(0.5f);
    Engine::Skeleton::TrackEntry* idle = state().AddAnimation(0, "idle", true, 1.5f);
    ASSERT_NE(idle, nullptr);
    world.Tick(Frame, 3); // revive at 1.25 s
    EXPECT_EQ(state().GetCurrent(0), revive);
    EXPECT_TRUE(revive->isComplete());
    // This frame brings the revive to exactly 1.5 s. Nothing is left over to pass on, so idle
    // starts at zero. Until then the revive stayed current although it had been complete since 1
    // s.
    world.Tick(Frame);
    EXPECT_EQ(state().GetCurrent(0), idle);
    EXPECT_FLOAT_EQ(idle->trackTime(), 0.0f);
}

TEST_F(HeroTest, AQueuedAnimationWithoutDelayFollowsTheEnd) {
    state().SetAnimation(0, "idle", false);
    // A delay of zero means after the previous entry's end, not at once: idle lasts 0.5 s, so the
    // change comes on the second frame.
    Engine::Skeleton::TrackEntry* revive = state().AddAnimation(0, "Revive", false, 0.0f);
    world.Tick(Frame);
    EXPECT_NE(state().GetCurrent(0), revive);
    world.Tick(Frame);
    EXPECT_EQ(state().GetCurrent(0), revive);
}

TEST_F(HeroTest, ACompletionListenerMayPlayTheNextAnimation) {
    Engine::Skeleton::TrackEntry* revive = state().SetAnimation(0, "Revive", false);
    auto subscription = revive->onComplete().Connect([&](Engine::Skeleton::TrackEntry& done) {
        EXPECT_EQ(done.animationName(), "Revive");
        // Replaces the entry whose completion is still being reported. The second listener has yet
        // to run and receives the same entry, so it must not be destroyed here.
        state().SetAnimation(0, "idle", true);
    });
    auto late = revive->onComplete().Connect([](Engine::Skeleton::TrackEntry& done) {
        EXPECT_EQ(done.animationName(), "Revive") << "the replaced entry lives until the update ends";
    });
    // Four frames make exactly the 1 s that Revive lasts, so the listeners run on the last one.
    world.Tick(Frame, 4);
    ASSERT_NE(state().GetCurrent(0), nullptr);
    EXPECT_EQ(state().GetCurrent(0)->animationName(), "idle");
    EXPECT_TRUE(state().GetCurrent(0)->loop());
}

TEST_F(HeroTest, AnUnknownAnimationLeavesTheTrackAsItWas) {
    Engine::Skeleton::TrackEntry* idle = state().SetAnimation(0, "idle", true);
    EXPECT_EQ(state().SetAnimation(0, "dance", false), nullptr);
    EXPECT_EQ(state().AddAnimation(0, "dance", false, 0.0f), nullptr);
    EXPECT_EQ(state().GetCurrent(0), idle);
    EXPECT_EQ(log.Count(Runtime::LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Warning, "no animation 'dance'"));
    // A negative track index throws, unlike an unknown name, which returns null and logs one
    // warning per call.
    EXPECT_THROW(state().SetAnimation(-1, "idle", true), std::out_of_range);
}

TEST_F(HeroTest, TracksPlayTheirOwnAnimationsAndClearApart) {
    state().SetAnimation(0, "idle", true);
    Engine::Skeleton::TrackEntry* overlay = state().SetAnimation(1, "Revive", false);
    EXPECT_EQ(overlay->trackIndex(), 1);
    // Clearing one track leaves no current entry on it and does not touch the overlay on track 1.
    state().ClearTrack(0);
    EXPECT_EQ(state().GetCurrent(0), nullptr);
    EXPECT_EQ(state().GetCurrent(1), overlay);
    state().ClearTracks();
    EXPECT_EQ(state().GetCurrent(1), nullptr);
}

} // namespace
} // namespace SkeletonTest
