#include "game/presentation/lighting/ScreenLightMapConfig.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Random.h"
#include "tests/common/BuildPaths.h"
#include "tests/game/mission/FirstStoryLevelScene.h"
#include "tests/game/mission/PlayedLevel.h"
#include "tests/platform/window/ScreenshotMatch.h"
#include "tests/platform/window/WindowTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Game::Testing {
namespace {

// The first story level and its HUD drawn by the software renderer after a fixed run: steps of 1/60 s, the random
// seeded, the hero running right for two seconds; texts are drawn in the one font the window uses. Store the
// picture again after a change that alters it on purpose, and look at it:
//   HALVO_UPDATE_SCREENSHOTS=1 build/dev/tests/test_game_mission --gtest_filter='LevelScreenshotTest.*'
TEST(LevelScreenshotTest, TheFirstStoryLevelAndItsHudAfterTwoSecondsOfPlay) {
    Halvo::Testing::ScreenSizeScope screen;
    FirstStoryLevelScene scene(UseSceneHud);
    ASSERT_NE(scene.Hero(), nullptr);
    PlayAsTheGame(scene);
    Engine::Time::SetFixedDeltaTime(1.0 / 60.0);
    Runtime::Random::Shared().InitState(20261230);

    Engine::Window::WindowOptions options;
    options.fallbackImages = BuildPaths::PlaceholderDir;
    auto opened = Engine::Window::GameWindow::OpenOffscreen(options);
    ASSERT_TRUE(opened.Ok()) << opened.message();
    Engine::Window::GameWindow& window = *opened.value();
    window.SetLightMapName(HalvoLighting::ScreenLightMapConfig::defaultShaderParameterLightMap);
    window.AttachToPlayerLoop();

    Engine::UI::AxisEventData right;
    right.moveVector = {1.0f, 0.0f};
    scene.Hero()->Move(right);
    const float start = scene.Hero()->transform().position().x;
    scene.world.battle.scenario().Tick(1.0 / 60.0, 120);
    EXPECT_GT(scene.Hero()->transform().position().x, start + 1.0f) << "the hero runs in the picture";

    const Engine::Window::PixelImage frame = window.Capture();
    EXPECT_EQ(frame.width, 960);
    EXPECT_TRUE(Halvo::Testing::MatchesExpected(
        frame, "first-story-level", {}, std::filesystem::path(BuildPaths::SourceDir) / "tests/game/mission/expected"));
}

} // namespace
} // namespace Game::Testing
