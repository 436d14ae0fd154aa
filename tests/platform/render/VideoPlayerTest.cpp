/*
 * Drives a video player through a simulated world and checks its state after chosen ticks. The
 * fixture builds a player with a clip of known length and logs its two signals, prepared and end
 * reached, as strings in one list. Tests then alternate control calls with ticks and compare that
 * list, the flags and the play time. The tick that prepares the clip does not advance its time, so
 * the tests count one extra tick before playback moves.
 */
#include "platform/render/VideoPlayer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Engine::Render::VideoClip;
using Engine::Render::VideoPlayer;

class VideoPlayerTest : public ::testing::Test {
protected:
    VideoPlayer* Make(double length) {
        auto* player = Engine::SceneObject::Create("video")->AddComponent<VideoPlayer>();
        // Keeps the player idle, so that the test's own Prepare or Play call is what starts it.
        player->SetPlayOnAwake(false);
        player->SetClip(std::make_shared<VideoClip>("intro", length));
        subscriptions.push_back(
            player->prepareCompleted().Connect([this](VideoPlayer&) { events.push_back("prepared"); }));
        subscriptions.push_back(player->loopPointReached().Connect([this](VideoPlayer&) { events.push_back("end"); }));
        return player;
    }
    Halvo::Testing::TestWorld world;
    std::vector<std::string> events;
    // Declared last and so destroyed first, while the event list that the handlers write to still
    // exists.
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(VideoPlayerTest, PlayPreparesInOneFrameThenRunsInRealTimeToTheEnd) {
    VideoPlayer* player = Make(1.0);
    Engine::Time::SetTimeScale(0.0); // video ignores the game's time scale
    player->Play();
    EXPECT_FALSE(player->isPrepared());
    world.Tick(0.25);
    EXPECT_EQ(events, std::vector<std::string>{"prepared"});
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->time(), 0.0);
    // The first tick was spent on preparing, so these three give 3 x 0.25 = 0.75 s, and the next
    // one reaches the clip's 1.0 s.
    world.Tick(0.25, 3);
    EXPECT_DOUBLE_EQ(player->time(), 0.75);
    EXPECT_EQ(events.size(), 1u);
    world.Tick(0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"prepared", "end"}));
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(player->isPrepared());
    EXPECT_EQ(player->time(), 0.0);
}

TEST_F(VideoPlayerTest, ALoopingPlayerRaisesTheEndEachTimeAndGoesOn) {
    VideoPlayer* player = Make(0.5);
    player->SetLooping(true);
    player->Prepare();
    world.Tick(0.1);
    EXPECT_TRUE(player->isPrepared());
    EXPECT_FALSE(player->isPlaying());
    player->Play();
    // Twelve ticks of 0.1 s are 1.2 s of a 0.5 s clip: two ends, then 0.2 s into the third pass.
    world.Tick(0.1, 12);
    EXPECT_EQ(events, (std::vector<std::string>{"prepared", "end", "end"}));
    EXPECT_TRUE(player->isPlaying());
    EXPECT_NEAR(player->time(), 0.2, 1e-9);
}

TEST_F(VideoPlayerTest, PauseHoldsTimeAndStopUnprepares) {
    VideoPlayer* player = Make(2.0);
    player->Play();
    // One tick prepares and two play, which is why the held time is 0.2 and not 0.3.
    world.Tick(0.1, 3);
    player->Pause();
    EXPECT_TRUE(player->isPaused());
    world.Tick(0.1, 3);
    EXPECT_NEAR(player->time(), 0.2, 1e-9);
    player->Stop();
    EXPECT_FALSE(player->isPrepared());
    EXPECT_EQ(player->time(), 0.0);
}

} // namespace
