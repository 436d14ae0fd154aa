/*
 * Plays a one-second timeline in quarter-second ticks and checks its state, its time and how often
 * it raises the stopped event. The fixture subscribes to that event and counts it, so a test can
 * tell a stop that was announced from one that changed nothing. Quarters are exact in binary, so
 * the summed times carry no rounding.
 */
#include "platform/animation/TimelinePlayer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

using namespace Engine;
using Halvo::Testing::TestWorld;

namespace {

class TimelinePlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        player = SceneObject::Create("cutscene")->AddComponent<TimelinePlayer>();
        player->SetDuration(1.0);
        subscription = player->stopped().Connect([this](TimelinePlayer& stoppedPlayer) {
            EXPECT_EQ(&stoppedPlayer, player);
            ++stops;
        });
    }
    TestWorld world;
    TimelinePlayer* player = nullptr;
    Subscription subscription;
    int stops = 0;
};

TEST_F(TimelinePlayerTest, ReachingTheEndStopsAndRaisesStoppedOnce) {
    player->Play();
    world.Tick(0.25, 3);
    EXPECT_EQ(player->state(), TimelineState::Playing);
    EXPECT_DOUBLE_EQ(player->time(), 0.75);
    EXPECT_EQ(stops, 0);
    // The fourth quarter reaches the duration of 1.0, which stops the player and rewinds its time
    // to 0.
    world.Tick(0.25);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(player->state(), TimelineState::Stopped);
    EXPECT_DOUBLE_EQ(player->time(), 0.0);
    world.Tick(0.25, 4);
    EXPECT_EQ(stops, 1);
}

TEST_F(TimelinePlayerTest, StopRaisesStoppedOnlyWhenItWasRunning) {
    player->Stop();
    EXPECT_EQ(stops, 0);
    player->Play();
    world.Tick(0.25);
    player->Pause();
    // A paused player still counts as running, so stopping it raises the event.
    player->Stop();
    EXPECT_EQ(stops, 1);
    EXPECT_DOUBLE_EQ(player->time(), 0.0);
}

TEST_F(TimelinePlayerTest, PauseHoldsTheTimeAndPlayResumes) {
    player->Play();
    world.Tick(0.25);
    player->Pause();
    // Eight ticks are 2 s, twice the duration, so a clock that kept moving would have ended the
    // timeline.
    world.Tick(0.25, 8);
    EXPECT_EQ(player->state(), TimelineState::Paused);
    EXPECT_DOUBLE_EQ(player->time(), 0.25);
    player->Play();
    world.Tick(0.25);
    EXPECT_DOUBLE_EQ(player->time(), 0.5);
}

TEST_F(TimelinePlayerTest, WrapModesAtTheEnd) {
    struct Case {
        TimelineWrapMode mode;
        TimelineState state;
        double time;
        int stops;
    };
    // Five ticks make 1.25 s. None stops on the fourth and stays at 0, Hold keeps playing at 1.0,
    // and Loop wraps to 0.25.
    const Case cases[] = {{TimelineWrapMode::None, TimelineState::Stopped, 0.0, 1},
                          {TimelineWrapMode::Hold, TimelineState::Playing, 1.0, 0},
                          {TimelineWrapMode::Loop, TimelineState::Playing, 0.25, 0}};
    for (const auto& c : cases) {
        // Hold and Loop leave the player running, so this Stop raises the event for the case
        // before. The count must be zeroed after it, not ahead of it.
        player->Stop();
        stops = 0;
        player->SetWrapMode(c.mode);
        player->Play();
        world.Tick(0.25, 5);
        EXPECT_EQ(player->state(), c.state) << static_cast<int>(c.mode);
        EXPECT_DOUBLE_EQ(player->time(), c.time) << static_cast<int>(c.mode);
        EXPECT_EQ(stops, c.stops) << static_cast<int>(c.mode);
    }
}

TEST_F(TimelinePlayerTest, GameTimeWaitsWhilePausedUnscaledDoesNot) {
    Time::SetTimeScale(0.0);
    player->Play();
    world.Tick(0.25, 2);
    EXPECT_DOUBLE_EQ(player->time(), 0.0);
    // The mode changes during play. Only the two ticks that follow count, giving 0.5; the two
    // spent at time scale 0 are not made up.
    player->SetUpdateMode(TimelineUpdateMode::UnscaledGameTime);
    world.Tick(0.25, 2);
    EXPECT_DOUBLE_EQ(player->time(), 0.5);
}

TEST_F(TimelinePlayerTest, DisablingAPlayingPlayerStopsIt) {
    player->Play();
    world.Tick(0.25);
    // Takes effect at once, without another tick.
    player->SetEnabled(false);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(player->state(), TimelineState::Stopped);
}

} // namespace
