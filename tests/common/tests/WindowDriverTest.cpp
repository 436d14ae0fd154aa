/*
 * Checks WindowDriver against a small real canvas, both when it succeeds and when it has to fail
 * the test. The first test opens and closes a window through its buttons and compares the frames
 * each wait reports with the fade time and the scenario's clock. The second provokes the driver's
 * failures and checks their messages and return values.
 */
#include "tests/common/windows/WindowDriver.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/common/Scenario.h"
#include "ui/metagame/BaseWindow.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace Halvo::Testing {
namespace {

using UI::Metagame::Windows::MainWindow::BaseWindow;

constexpr float kFade = 0.3f;

// A canvas with an Open button and a window that starts closed; the window's Ok button counts its presses and
// closes it. Both fade over kFade seconds.
//   Canvas/Open
//   Canvas/Window/Buttons/Ok
class WindowDriverTest : public ::testing::Test {
protected:
    // The objects are made top down, since each takes its parent on creation. The names matter:
    // the tests' paths and the expected failure messages spell them out.
    WindowDriverTest() {
        Engine::SceneObject* canvas = Engine::SceneObject::Create("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        Engine::SceneObject* windowObject = Engine::SceneObject::Create("Window", canvas);
        window = windowObject->AddComponent<BaseWindow>();
        Engine::SceneObject* buttons = Engine::SceneObject::Create("Buttons", windowObject);
        Engine::SceneObject::Create("Ok", buttons)->AddComponent<Engine::UI::Button>()->onClick().AddListener([this] {
            ++oks;
            window->CloseWithFade(kFade);
        });
        Engine::SceneObject::Create("Open", canvas)->AddComponent<Engine::UI::Button>()->onClick().AddListener([this] {
            window->OpenWithFade(kFade);
        });
    }

    // Declared before the driver, which is built from it and keeps a pointer to it.
    Scenario scenario;
    WindowDriver driver{scenario};
    BaseWindow* window = nullptr;
    int oks = 0;
};

TEST_F(WindowDriverTest, OpensTheWindowClicksItsButtonAndWaitsForEachFadeOnTheScenarioClock) {
    EXPECT_FALSE(driver.Click("Canvas/Window/Buttons/Ok")) << "a closed window takes no taps";
    ASSERT_TRUE(driver.Click("Canvas/Open"));
    const int fadeIn = driver.StepUntilFaded("Canvas/Window", 1.0f);
    // A fade ends on a whole frame, so the count may miss 0.3 seconds by up to one frame; the
    // extra 1e-6 absorbs rounding.
    EXPECT_NEAR(fadeIn * FrameTime, kFade, FrameTime + 1e-6);
    EXPECT_TRUE(window->IsOpened());

    ASSERT_TRUE(driver.Click("Canvas/Window/Buttons/Ok"));
    EXPECT_EQ(oks, 1);
    // No frame has run since the first click, so the window is still at the start of its fade out.
    EXPECT_FALSE(driver.Click("Canvas/Window/Buttons/Ok")) << "a closing window takes no more taps";
    const int fadeOut = driver.StepUntilFaded(*window->canvasGroup(), 0.0f);
    EXPECT_NEAR(fadeOut * FrameTime, kFade, FrameTime + 1e-6);
    EXPECT_FALSE(window->IsOpened());
    EXPECT_EQ(oks, 1);
    // Clicks run no frames, so the two waits must account for all the time on the clock.
    EXPECT_NEAR(scenario.realClock().Now(), (fadeIn + fadeOut) * FrameTime, 1e-9) << "only the frames moved it";
}

TEST_F(WindowDriverTest, AMissingWidgetOrAWaitPastItsFrameLimitFailsTheTestSayingWhat) {
    // The macro wants exactly one non-fatal failure containing the text. The inner check therefore
    // has to pass, leaving the driver's own failure as the only one.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(driver.Find("Canvas/Window/Buttons/Cancel"), nullptr),
                            "no 'Cancel' under 'Canvas/Window/Buttons' (its children: Ok)");
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(driver.Click("Menu/Ok")), "no root object 'Menu' in the loaded scenes");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(driver.Find<Engine::UI::Button>("Canvas/Window"), nullptr),
                            "'Canvas/Window' has no component");

    Frames frames;
    // A short limit lets the waits below run out after 10 frames.
    frames.limit = 10;
    WindowDriver quick(scenario, frames);
    // Nothing opens the window.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(quick.StepUntilFaded("Canvas/Window", 1.0f), 10), "to fade to alpha 1");
    // StepUntil returns its checks less one, so 10 here means the condition was asked eleven
    // times.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(quick.StepUntil([] { return false; }), 10), "after 10 frames");
}

} // namespace
} // namespace Halvo::Testing
