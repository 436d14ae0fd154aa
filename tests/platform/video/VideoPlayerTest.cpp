/*
 * Checks the playback states of VideoPlayer and the frame arithmetic of VideoClip without any
 * files. The fixture makes players whose events are written to a list, and for framed clips an
 * image whose sprite name tells which frame is up. Play or Prepare only starts the preparation;
 * the next tick completes it, and playing time counts from the tick after that. The expected times
 * therefore leave out the first tick.
 */
#include "platform/video/VideoPlayer.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Engine::Video::VideoClip;
using Engine::Video::VideoPlayer;

class VideoPlayerTest : public ::testing::Test {
protected:
    VideoPlayer* Make(double length) {
        auto* player = Engine::SceneObject::Create("video")->AddComponent<VideoPlayer>();
        // Switched off before the first tick, so playback starts only when a test asks for it.
        player->SetPlayOnAwake(false);
        player->SetClip(std::make_shared<VideoClip>("intro", length));
        subscriptions.push_back(
            player->prepareCompleted().Connect([this](VideoPlayer&) { events.push_back("prepared"); }));
        subscriptions.push_back(player->loopPointReached().Connect([this](VideoPlayer&) { events.push_back("end"); }));
        return player;
    }
    // A player of four frames, 4 a second (one second), drawing into an image on its object.
    VideoPlayer* MakeFramed() {
        std::vector<std::string> frames;
        for (int i = 0; i < 4; ++i)
            frames.push_back(VideoClip::FrameName("Clips/Card", i));
        auto* player = Make(1.0);
        // Replaces the plain clip set by Make. Four frames at 4 a second keep the length at the
        // same 1 second.
        player->SetClip(std::make_shared<VideoClip>("card", std::move(frames), 4.0, 32, 18));
        image = player->sceneObject().AddComponent<Engine::UI::Image>();
        player->SetTargetImage(image);
        return player;
    }
    // Usable only after MakeFramed, which sets image. "none" stands for an image without a sprite.
    std::string Shown() const { return image->sprite() ? image->sprite()->texture()->name() : "none"; }

    Halvo::Testing::TestWorld world;
    Engine::UI::Image* image = nullptr;
    std::vector<std::string> events;
    // Declared last and so destroyed first, while the event list and the world that the handlers'
    // players live in still exist.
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
    // The tick that prepares also starts the playing, but its 0.25 s is not counted.
    EXPECT_EQ(player->time(), 0.0);
    world.Tick(0.25, 3);
    EXPECT_DOUBLE_EQ(player->time(), 0.75);
    EXPECT_EQ(events.size(), 1u);
    // The fourth counted tick reaches 1.0. The end is raised once, the time goes back to 0 and the
    // player stays prepared, so only playing has ended.
    world.Tick(0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"prepared", "end"}));
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(player->isPrepared());
    EXPECT_EQ(player->time(), 0.0);
}

TEST_F(VideoPlayerTest, ALoopingPlayerRaisesTheEndEachTimeAndGoesOn) {
    VideoPlayer* player = Make(0.5);
    player->SetLooping(true);
    // Prepare alone gets the clip ready and raises the event, but leaves the player standing until
    // Play.
    player->Prepare();
    world.Tick(0.1);
    EXPECT_TRUE(player->isPrepared());
    EXPECT_FALSE(player->isPlaying());
    player->Play();
    // Twelve ticks are 1.2 s of a 0.5 s clip: the end passes at 0.5 and at 1.0, and 0.2 of the
    // third round is left.
    world.Tick(0.1, 12);
    EXPECT_EQ(events, (std::vector<std::string>{"prepared", "end", "end"}));
    EXPECT_TRUE(player->isPlaying());
    EXPECT_NEAR(player->time(), 0.2, 1e-9);
}

TEST_F(VideoPlayerTest, PauseHoldsTimeAndStopUnprepares) {
    VideoPlayer* player = Make(2.0);
    player->Play();
    world.Tick(0.1, 3);
    player->Pause();
    EXPECT_TRUE(player->isPaused());
    world.Tick(0.1, 3);
    // One tick of the first three went to preparing, which leaves 0.2; the three ticks during the
    // pause add nothing.
    EXPECT_NEAR(player->time(), 0.2, 1e-9);
    player->Stop();
    EXPECT_FALSE(player->isPrepared());
    EXPECT_EQ(player->time(), 0.0);
}

TEST_F(VideoPlayerTest, TheImageShowsTheFrameOfTheTimeFromPreparedOnAndWrapsWithTheLoop) {
    VideoPlayer* player = MakeFramed();
    player->SetLooping(true);
    player->Play();
    EXPECT_EQ(Shown(), "none");
    world.Tick(0.1);
    EXPECT_EQ(Shown(), "Clips/Card/Frame_000") << "the first frame once prepared";
    EXPECT_EQ(image->sprite()->rect().width, 32.0f);
    // Time after each step of 0.125 s: the frame is the quarter second it falls in.
    const std::vector<std::pair<double, std::string>> steps = {
        {0.125, "Clips/Card/Frame_000"}, {0.25, "Clips/Card/Frame_001"}, {0.375, "Clips/Card/Frame_001"},
        {0.5, "Clips/Card/Frame_002"},   {0.75, "Clips/Card/Frame_003"}, {0.125, "Clips/Card/Frame_000"},
    };
    double previous = 0.0;
    for (const auto& [time, frame] : steps) {
        // A time that is not later than the previous one means the loop has wrapped, so the clip's
        // 1 second is added: from 0.75 to 0.125 the step is 0.375.
        const double step = time > previous ? time - previous : time + 1.0 - previous;
        world.Tick(step);
        previous = time;
        EXPECT_NEAR(player->time(), time, 1e-9);
        EXPECT_EQ(Shown(), frame) << "at " << time;
    }
    EXPECT_EQ(events, (std::vector<std::string>{"prepared", "end"}));
}

TEST_F(VideoPlayerTest, AClipThatEndsKeepsItsLastFrameAndAPausedOneHoldsItsFrame) {
    VideoPlayer* player = MakeFramed();
    player->Play();
    world.Tick(0.1);
    // Half a second at 4 frames a second is frame 2, which must still be up after the paused
    // second below.
    world.Tick(0.5);
    player->Pause();
    world.Tick(0.5, 2);
    EXPECT_EQ(Shown(), "Clips/Card/Frame_002");
    player->Play();
    world.Tick(0.25);
    EXPECT_EQ(Shown(), "Clips/Card/Frame_003");
    world.Tick(0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"prepared", "end"}));
    EXPECT_FALSE(player->isPlaying());
    // Reaching the end must not draw frame 0 again, although the player's time is back at the
    // start by then.
    EXPECT_EQ(Shown(), "Clips/Card/Frame_003") << "the end leaves the last frame up";
}

TEST_F(VideoPlayerTest, GameTimePlayersFollowTheTimeScaleAndRealTimeOnesDoNot) {
    struct Case {
        Engine::Video::VideoTimeUpdateMode mode;
        double expected;
    };
    for (const Case& c : {Case{Engine::Video::VideoTimeUpdateMode::GameTime, 0.25},
                          Case{Engine::Video::VideoTimeUpdateMode::UnscaledGameTime, 0.5}}) {
        VideoPlayer* player = Make(2.0);
        player->SetTimeUpdateMode(c.mode);
        Engine::Time::SetTimeScale(0.5);
        player->Play();
        // This tick only prepares. The two that follow are 0.5 s of real time, or 0.25 s at the
        // time scale of 0.5.
        world.Tick(0.1);
        world.Tick(0.25, 2);
        EXPECT_NEAR(player->time(), c.expected, 1e-9) << Runtime::EnumName(c.mode);
        // The time scale is static, so it is put back before the next round and for the tests that
        // follow.
        Engine::Time::SetTimeScale(1.0);
    }
}

TEST(VideoClipTest, FramesAreNamedInTheirFolderAndTheLengthFollowsTheRate) {
    VideoClip clip("intro", {"a", "b", "c"}, 6.0, 8, 8);
    EXPECT_DOUBLE_EQ(clip.length(), 0.5);
    EXPECT_EQ(VideoClip::FrameName("Video/Intro", 7), "Video/Intro/Frame_007");
    // Times before the start give frame 0, and times at or past the end hold the last frame. In
    // between the result is rounded down: 0.49 x 6 = 2.94 gives 2.
    const std::vector<std::pair<double, int>> at = {{-1.0, 0}, {0.0, 0}, {1.0 / 6.0, 1}, {0.49, 2}, {0.5, 2}, {9, 2}};
    for (const auto& [seconds, frame] : at)
        EXPECT_EQ(clip.FrameAt(seconds), frame) << seconds;
    // Three frames have the indices 0 to 2, so 3 is just past the end and gives a null sprite.
    EXPECT_EQ(clip.FrameSprite(3), nullptr);
    EXPECT_EQ(clip.FrameSprite(1).get(), clip.FrameSprite(1).get()) << "built once";
    // A clip made from a length alone has no frames, and -1 says so.
    EXPECT_EQ(VideoClip("timer", 2.0).FrameAt(1.0), -1);
    // The length is the frame count over the rate, so an empty list or a rate of 0 is refused on
    // construction.
    EXPECT_THROW(VideoClip("none", {}, 6.0, 8, 8), std::invalid_argument);
    EXPECT_THROW(VideoClip("still", {"a"}, 0.0, 8, 8), std::invalid_argument);
}

} // namespace
