/*
 * Checks GameWindow by drawing small scenes and reading single pixels back from the captured
 * frame. Most tests use an offscreen window, set the Screen to a matching size, add a camera with
 * a plain background and then draw, either directly or through the player loop. Others open a
 * window through GameWindow::Open under changed environment variables, to see which status comes
 * back when a display is missing or cannot be reached. Logical coordinates count up from the
 * bottom, while rows of a captured frame count down from the top.
 */
#include "platform/window/GameWindow.h"

#include "platform/engine/PlayerLoop.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UILineRenderer.h"
#include "tests/common/TestWorld.h"
#include "tests/platform/window/ScreenshotMatch.h"
#include "tests/platform/window/WindowTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

using Engine::SceneObject;
using Engine::Window::GameWindow;
using Engine::Window::PngCodec;
using Halvo::Testing::PixelAt;

namespace {

class GameWindowTest : public testing::Test {
protected:
    Halvo::Testing::TestWorld world;
    Engine::TestDataRoot data;
    Halvo::Testing::ScreenSizeScope screen;
};

// Sets or clears an environment variable for the scope, restoring it afterwards.
class EnvironmentScope {
public:
    // A null value removes the variable, while an empty string leaves it set but empty.
    EnvironmentScope(const char* name, const char* value)
        : _name(name) {
        // The value is copied, because the pointer from getenv may no longer be valid once the
        // environment is changed.
        if (const char* old = std::getenv(name))
            _old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvironmentScope() {
        if (_old)
            setenv(_name, _old->c_str(), 1);
        else
            unsetenv(_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the scope, as a string literal does.
    const char* _name;
    // Empty when the variable was not set before, which the destructor must tell apart from one
    // set to an empty string.
    std::optional<std::string> _old;
};

TEST_F(GameWindowTest, AttachedItDrawsEveryFrameAfterTheLatePass) {
    Engine::Screen::SetSize(16, 12);
    auto window = Halvo::Testing::OffscreenWindow(16, 12);
    ASSERT_TRUE(window);
    window->AttachToPlayerLoop();
    auto* camera = SceneObject::Create("Camera")->AddComponent<Engine::Render::Camera>();
    camera->SetBackgroundColor({1, 0, 0, 1});
    // No call to Draw here: once attached, the window draws as part of the tick. The second colour
    // shows that each tick draws anew.
    world.Tick();
    EXPECT_EQ(PixelAt(window->Capture(), 8, 6), "#ff0000ff");
    camera->SetBackgroundColor({0, 0, 1, 1});
    world.Tick();
    EXPECT_EQ(PixelAt(window->Capture(), 8, 6), "#0000ffff");
}

TEST_F(GameWindowTest, TheLogicalSizeIsTheCanvasScalersReferenceResolution) {
    auto window = Halvo::Testing::OffscreenWindow(40, 20);
    ASSERT_TRUE(window);
    Engine::Screen::SetSize(40, 20);
    EXPECT_EQ(window->logicalSize(), (Engine::Vector2{40, 20})) << "the Screen's size without a scaler";
    auto* scaler = SceneObject::Create("Canvas")->AddComponent<Engine::UI::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::UI::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({20, 20});
    // The new reference resolution reaches the Screen here; until the events are pumped it still
    // has the size set above.
    window->PumpEvents();
    EXPECT_EQ(Engine::Screen::width(), 20);
    EXPECT_EQ(Engine::Screen::height(), 20);
    SceneObject::Create("Camera")->AddComponent<Engine::Render::Camera>()->SetBackgroundColor({1, 1, 1, 1});
    window->Draw();
    const auto frame = window->Capture();
    // A 20 x 20 picture in a 40 x 20 window keeps its scale and sits in the middle, in columns 10
    // to 29. Columns 5 and 35 fall in the bars on either side, and 20 in the picture.
    EXPECT_EQ(PixelAt(frame, 5, 10), "#000000ff") << "bar";
    EXPECT_EQ(PixelAt(frame, 20, 10), "#ffffffff");
    EXPECT_EQ(PixelAt(frame, 35, 10), "#000000ff") << "bar";
}

TEST_F(GameWindowTest, ScreenshotsAreThePngOfTheWholeFrame) {
    Engine::Screen::SetSize(16, 12);
    auto window = Halvo::Testing::OffscreenWindow(16, 12);
    ASSERT_TRUE(window);
    SceneObject::Create("Camera")->AddComponent<Engine::Render::Camera>()->SetBackgroundColor({0, 1, 0, 1});
    window->Draw();
    const auto file = data.path() / "shot.png";
    ASSERT_TRUE(window->WriteScreenshot(file).Ok());
    auto read = PngCodec::Read(file);
    ASSERT_TRUE(read.Ok()) << read.message();
    EXPECT_EQ(read.value().width, 16);
    EXPECT_EQ(read.value().height, 12);
    EXPECT_EQ(PixelAt(read.value(), 0, 0), "#00ff00ff");

    // The folder does not exist and is not created; the failure comes back as a status.
    auto refused = window->WriteScreenshot(data.path() / "no-such-folder" / "shot.png");
    EXPECT_EQ(refused.code(), Engine::Window::ImageStatus::WriteFailed);
}

TEST_F(GameWindowTest, ClosingAsksToQuitAndNoDisplayMeansNoWindow) {
    auto window = Halvo::Testing::OffscreenWindow(8, 8);
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->closeRequested());
    // Zeroed first, since only the two fields that identify a close request are filled in.
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    window->Dispatch(close);
    // The request only sets a flag; the window object is still there to be asked.
    EXPECT_TRUE(window->closeRequested());

    // One variable is removed and the other left empty; neither counts as naming a display.
    EnvironmentScope display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", "");
    EXPECT_FALSE(GameWindow::DisplayNamed());
    auto opened = GameWindow::Open({});
    EXPECT_EQ(opened.code(), Engine::Window::WindowStatus::NoDisplay);
}

TEST_F(GameWindowTest, AWindowKeepsItsFramesOnlyWhenAskedBecauseShowingThemLosesThem) {
    // Naming a display gets past the check for one, and SDL's dummy driver then opens the window
    // without connecting to it.
    EnvironmentScope display("DISPLAY", ":4711"), driver("SDL_VIDEODRIVER", "dummy");
    Engine::Window::WindowOptions options;
    options.width = 40;
    options.height = 30;
    auto opened = GameWindow::Open(options);
    ASSERT_TRUE(opened.Ok()) << opened.message();
    auto& window = *opened.value();
    EXPECT_FALSE(window.offscreen());
    Engine::Screen::SetSize(40, 30);
    SceneObject::Create("Camera")->AddComponent<Engine::Render::Camera>()->SetBackgroundColor({0, 0, 1, 1});
    window.Draw();
    EXPECT_TRUE(window.Capture().empty());
    window.KeepFrames(true);
    // The frame drawn before KeepFrames is not available afterwards, so a new one has to be drawn
    // before Capture.
    window.Draw();
    const auto frame = window.Capture();
    // Stops the test if the capture is empty, so that PixelAt is not asked for a pixel of an empty
    // image.
    ASSERT_EQ(frame.width, 40);
    EXPECT_EQ(PixelAt(frame, 20, 15), "#0000ffff");
}

TEST_F(GameWindowTest, ADisplayThatCannotBeReachedIsNoDisplay) {
    // Both displays are named, so the check for a name passes. With no driver forced, it is SDL's
    // own attempt to connect that fails, and this too is reported as NoDisplay.
    EnvironmentScope display("DISPLAY", ":4711"), wayland("WAYLAND_DISPLAY", "halvo-no-such-display"),
        driver("SDL_VIDEODRIVER", nullptr);
    auto opened = GameWindow::Open({});
    EXPECT_EQ(opened.code(), Engine::Window::WindowStatus::NoDisplay) << opened.message();
}

} // namespace

namespace {

TEST_F(GameWindowTest, ATwoPointLineIsDrawnAlongItsPointsAtItsThickness) {
    Engine::Screen::SetSize(40, 20);
    auto window = Halvo::Testing::OffscreenWindow(40, 20);
    ASSERT_TRUE(window);
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Engine::UI::RectTransform>();
    canvas->AddComponent<Engine::UI::Canvas>();
    SceneObject* lineObject = SceneObject::Create("Line", canvas);
    auto* rect = lineObject->AddComponent<Engine::UI::RectTransform>();
    // Anchored to the canvas's lower-left corner, so the line's points count from there.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetAnchoredPosition({0, 0});
    auto* line = lineObject->AddComponent<Engine::UI::UILineRenderer>();
    line->SetColor({0, 1, 0, 1});
    line->SetPoints({4, 10}, {36, 10});
    // A thickness of 4 around y 10 covers logical 8 to 12, which is rows 8 to 11 of the 20 in the
    // frame. Rows 9 and 10 are inside and row 3 is well clear; column 38 lies past the end at 36.
    line->SetLineThickness(4);
    window->Draw();
    const auto frame = window->Capture();
    // Frame rows run down from the top: logical y 10 is row 9.
    EXPECT_EQ(PixelAt(frame, 20, 9), "#00ff00ff");
    EXPECT_EQ(PixelAt(frame, 5, 10), "#00ff00ff");
    EXPECT_NE(PixelAt(frame, 20, 3), "#00ff00ff") << "thicker than asked";
    EXPECT_NE(PixelAt(frame, 38, 9), "#00ff00ff") << "past its end";
    line->SetEnabled(false);
    // A capture shows the last frame drawn, so the line disappears from it only after another
    // Draw.
    window->Draw();
    EXPECT_NE(PixelAt(window->Capture(), 20, 9), "#00ff00ff") << "a hidden line";
}

} // namespace
