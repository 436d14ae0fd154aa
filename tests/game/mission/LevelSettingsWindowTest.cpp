/*
 * Opens and closes the level's settings window with pointer clicks and checks that the game is
 * paused exactly while it is open. Each click starts a fade, so the test steps the scenario until
 * the window's canvas group reaches the target alpha and only then reads the state and the pause
 * count.
 */
#include "game/presentation/AdsFader.h"
#include "game/presentation/GameSettingsUIController.h"
#include "game/presentation/GameSettingsWindow.h"
#include "tests/common/Scenario.h"
#include "tests/common/windows/WindowDriver.h"
#include "tests/game/mission/LevelTemplateScene.h"
#include "ui/framework/GamePause.h"

#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Game {
namespace {

// The level template's settings window as a player reaches it: the HUD's settings button, the window's close
// button, each through the pointer input.
TEST(LevelSettingsWindowTest, TheHudsSettingsButtonOpensThePausingWindowAndItsCloseButtonResumes) {
    Halvo::Testing::Scenario scenario;
    Halvo::Testing::WindowDriver driver{scenario};
    Engine::SceneObject* level = Testing::StartLevelTemplate(scenario);
    ASSERT_FALSE(HasFailure());

    auto* controller = level->GetComponentInChildren<UI::GameElements::GameSettingsUIController>(true);
    auto* window = level->GetComponentInChildren<UI::GameElements::GameSettingsWindow>(true);
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_NE(level->GetComponentInChildren<UI::GameElements::AdsFader>(true), nullptr);
    // The count is shared, so the value before the click is the base for both checks: one more
    // when open, the same when closed.
    const int pauses = UI::GamePause::refCount();

    ASSERT_TRUE(driver.Click(controller->sceneObject()));
    // Waiting for full alpha lets the opening finish before the close button is clicked.
    driver.StepUntilFaded(*window->canvasGroup(), 1.0f);
    EXPECT_TRUE(window->IsOpened());
    EXPECT_EQ(UI::GamePause::refCount(), pauses + 1);

    ASSERT_TRUE(driver.Click(*driver.Find(window->sceneObject(), "Panel/Close")));
    driver.StepUntilFaded(*window->canvasGroup(), 0.0f);
    EXPECT_FALSE(window->IsOpened());
    EXPECT_EQ(UI::GamePause::refCount(), pauses);
    Engine::Application::SetContentPath({});
}

} // namespace
} // namespace Game
