/*
 * Checks that video clips and VideoPlayer components described in JSON arrive as working objects.
 * Each test writes a clip asset, places a template whose player refers to it, and then inspects
 * the player. Time is moved by ticking the world, and the log capture holds the messages that
 * explain a failed placement or report a rejected clip.
 */
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Image.h"
#include "platform/video/Registration.h"
#include "platform/video/VideoPlayer.h"
#include "tests/common/ContentFiles.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using Halvo::Testing::PlaceTemplate;

class VideoPlayerFileTest : public ::testing::Test {
protected:
    // The templates name their component type as a string, so the type is registered before a test
    // places one. The members below are already built when this body runs.
    VideoPlayerFileTest() { Engine::Video::RegisterTypes(); }

    Halvo::Testing::TestWorld world;
    Engine::TestDataRoot data;
    Runtime::LogCapture log;
};

TEST_F(VideoPlayerFileTest, AVideoPlayerFromATemplatePlaysItsClip) {
    // The asset is written before the template that refers to it is placed.
    Halvo::Testing::WriteContent("Videos/Intro.asset.json", R"({"length": 0.5})");
    Engine::SceneObject* screen = PlaceTemplate("Screens/Intro", R"({"type": "VideoPlayer", "fields": {
        "clip": {"asset": "Videos/Intro"}, "isLooping": true}})");
    ASSERT_NE(screen, nullptr) << ::testing::PrintToString(log.Messages());
    auto* player = screen->GetComponent<Engine::Video::VideoPlayer>();
    ASSERT_NE(player->clip(), nullptr);
    EXPECT_EQ(player->clip()->name(), "Intro");
    EXPECT_DOUBLE_EQ(player->length(), 0.5);
    // No test code calls Play. Five ticks make a full second, twice the clip's length, so a player
    // that did not loop would have stopped by now.
    world.Tick(0.2, 5);
    EXPECT_TRUE(player->isPlaying()) << "played on awake and looping";

    Runtime::Json written;
    // Writes the component back through its registry entry; the clip has to come out as the asset
    // reference it was read from.
    Engine::ComponentRegistry::Find("VideoPlayer")->write(*player, written);
    EXPECT_EQ(written["clip"], Runtime::Json::parse(R"({"asset": "Videos/Intro"})"));
}

TEST_F(VideoPlayerFileTest, AFramedClipFromAFileDrawsIntoTheImageItNames) {
    Halvo::Testing::WriteContent(
        "Videos/Card.asset.json",
        R"({"frames": "Videos/Card", "frameCount": 6, "frameRate": 3, "width": 40, "height": 20})");
    // The image's id of 1 is what the player's targetImage refers to, which ties the two
    // components of the template together.
    Engine::SceneObject* screen = PlaceTemplate("Screens/Card", R"(
        {"type": "Image", "id": 1},
        {"type": "VideoPlayer", "fields": {"clip": {"asset": "Videos/Card"}, "targetImage": {"ref": 1},
                                           "timeUpdateMode": 1}})");
    ASSERT_NE(screen, nullptr) << ::testing::PrintToString(log.Messages());
    auto* player = screen->GetComponent<Engine::Video::VideoPlayer>();
    ASSERT_NE(player->clip(), nullptr);
    // Framed clips give no length of their own: 6 frames at 3 a second make 2 seconds.
    EXPECT_DOUBLE_EQ(player->length(), 2.0);
    EXPECT_EQ(player->timeUpdateMode(), Engine::Video::VideoTimeUpdateMode::GameTime);
    world.Tick(0.25, 5);
    // The first tick goes to preparing and the other four add up to 1 second, which at 3 frames a
    // second is frame 3, counted from 0.
    EXPECT_EQ(player->frame(), 3);
    auto* image = screen->GetComponent<Engine::UI::Image>();
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->texture()->name(), "Videos/Card/Frame_003");
}

TEST_F(VideoPlayerFileTest, AClipWithFramesButNoRateIsLoggedAndReadAsNone) {
    Halvo::Testing::WriteContent("Videos/Broken.asset.json", R"({"frames": "Videos/Broken", "frameCount": 6})");
    Engine::SceneObject* screen =
        PlaceTemplate("Screens/Broken", R"({"type": "VideoPlayer", "fields": {"clip": {"asset": "Videos/Broken"}}})");
    ASSERT_NE(screen, nullptr);
    // A bad clip does not stop the placement: the player is there with a null clip, and the reason
    // is in the log.
    EXPECT_EQ(screen->GetComponent<Engine::Video::VideoPlayer>()->clip(), nullptr);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "needs frames with a rate and a size"));
}

} // namespace
