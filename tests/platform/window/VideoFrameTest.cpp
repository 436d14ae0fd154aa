/*
 * Plays a video clip into a UI image and checks the pixels an offscreen window draws. The fixture
 * opens the window and points the engine at the sample content, `Screen` builds the camera, canvas
 * and player, and the test moves time by hand with `Tick`. Each `Capture` follows a `Draw`, so it
 * shows the frame reached by the ticks before it.
 */
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/video/Registration.h"
#include "platform/video/VideoClipAsset.h"
#include "platform/video/VideoPlayer.h"
#include "tests/common/BuildPaths.h"
#include "tests/common/TestWorld.h"
#include "tests/platform/window/ScreenshotMatch.h"
#include "tests/platform/window/WindowTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Engine::SceneObject;
using Halvo::Testing::PixelAt;

// The intro clip of the sample content, its frames the placeholder art the build draws, played into a full-screen
// image of a 160 x 90 canvas in a window twice that size.
class VideoFrameTest : public testing::Test {
protected:
    // Runs after the members are initialised, so the world and window already exist when the
    // content path is set.
    VideoFrameTest() {
        Engine::Application::SetContentPath(std::filesystem::path(BuildPaths::SourceDir) / "content");
        Engine::Video::RegisterTypes();
    }

    Engine::Video::VideoPlayer* Screen() {
        SceneObject::Create("Main Camera")->AddComponent<Engine::Render::Camera>()->SetBackgroundColor({0, 0, 0, 1});
        SceneObject* canvas = SceneObject::Create("Canvas");
        auto* scaler = canvas->AddComponent<Engine::UI::CanvasScaler>();
        scaler->SetUiScaleMode(Engine::UI::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({160, 90});
        canvas->AddComponent<Engine::UI::Canvas>();
        // The window is 320 x 180 against a reference of 160 x 90, so one canvas unit covers two
        // pixels.
        window->SyncScreen();
        SceneObject* video = SceneObject::Create("Video", canvas);
        auto* rect = video->AddComponent<Engine::UI::RectTransform>();
        // Anchors on opposite corners with no size delta stretch the rect over the whole canvas.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        auto* player = video->AddComponent<Engine::Video::VideoPlayer>();
        // Playback waits for the test's own `Play`, so the ticks can be counted from there.
        player->SetPlayOnAwake(false);
        player->SetTargetImage(video->AddComponent<Engine::UI::Image>());
        auto* asset = Engine::Resources::Load<Engine::Video::VideoClipAsset>("Video/Intro");
        // EXPECT rather than ASSERT, which can't be used in a function that returns a value. If
        // the load fails the player comes back without a clip, and the test stops at its own
        // check.
        EXPECT_NE(asset, nullptr);
        if (asset)
            player->SetClip(asset->clip());
        return player;
    }

    Halvo::Testing::TestWorld world;
    Halvo::Testing::ScreenSizeScope screen;
    Runtime::LogCapture log;
    // A failed open is reported here and leaves the pointer null, so a test must check `window`
    // before calling `Screen`, which uses it.
    std::unique_ptr<Engine::Window::GameWindow> window = [] {
        Engine::Window::WindowOptions options;
        options.width = 320;
        options.height = 180;
        options.fallbackImages = BuildPaths::PlaceholderDir;
        auto opened = Engine::Window::GameWindow::OpenOffscreen(options);
        EXPECT_TRUE(opened.Ok()) << opened.message();
        return opened.Ok() ? std::move(opened).value() : nullptr;
    }();
};

TEST_F(VideoFrameTest, TheWindowDrawsTheFrameThePlayerHasReached) {
    ASSERT_TRUE(window);
    Engine::Video::VideoPlayer* player = Screen();
    ASSERT_NE(player->clip(), nullptr) << ::testing::PrintToString(log.Messages());
    player->Play();
    // At 8 frames a second a frame lasts 0.125 s, so 0.05 s is still inside the first one.
    world.Tick(0.05);
    window->Draw();
    const auto first = window->Capture();
    // Twelve frames at 8 a second: the disc is half way across.
    world.Tick(0.125, 12);
    // The clock stands at 0.05 + 12 * 0.125 = 1.55 s, or 12.4 frames. The early 0.05 keeps it off
    // a frame boundary, where rounding could give 11.
    ASSERT_EQ(player->frame(), 12);
    window->Draw();
    const auto frame = window->Capture();

    const std::string disc = "#e6b422ff", card = "#1c2430ff";
    EXPECT_EQ(PixelAt(first, 18, 154), disc) << "the first frame has the disc at the left";
    // The spot that held the disc must now show the card, which proves the earlier frame was
    // replaced and not drawn over.
    EXPECT_EQ(PixelAt(frame, 18, 154), card);
    EXPECT_EQ(PixelAt(frame, 166, 154), disc);
    EXPECT_EQ(PixelAt(frame, 4, 4), card) << "the card fills the screen";
    // The tolerance applies to the picture comparison alone; the pixels sampled above must match
    // exactly.
    Halvo::Testing::ScreenshotTolerance tolerance;
    tolerance.textBoxes = {{100, 60, 120, 60}};
    EXPECT_TRUE(Halvo::Testing::MatchesExpected(frame, "video_frame", tolerance));
}

} // namespace
