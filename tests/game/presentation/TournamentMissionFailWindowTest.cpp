/*
 * Checks the tournament fail window on its own: the text it picks for a reason, the pause it holds
 * and the action behind its close button. The fixture places a small canvas with one settings row,
 * and each test opens the window with a reason and steps the driver until the fade is done. Pauses
 * are counted from the value found at setup, as the count is shared by the process.
 */
#include "game/presentation/TournamentMissionFailWindow.h"
#include "game/presentation/Registration.h"
#include "tests/game/presentation/HudTemplates.h"
#include "ui/framework/GamePause.h"

#include "platform/runtime/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalizedText.h"
#include "tests/common/Scenario.h"
#include "tests/common/windows/WindowDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using UI::GameElements::GameTournament::TournamentFailType;
using UI::GameElements::GameTournament::TournamentMissionFailWindow;

class TournamentMissionFailWindowTest : public ::testing::Test {
protected:
    // Types are registered before the scene is placed, because the template refers to them by
    // name.
    TournamentMissionFailWindowTest() {
        Game::Presentation::RegisterTypes();
        // One reason has a text of its own; the other keeps the scene's.
        root = Halvo::Testing::Hud::Place(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
            "children": [{"name": "Window", "components": [
                {"type": "CanvasGroup"},
                {"type": "TournamentMissionFailWindow", "fields": {
                    "_failText": {"ref": 2}, "_closeButton": {"ref": 3},
                    "_failSettings": [{"TournamentFailType": 1, "FailDescription": "Tournament/Fail_NoEnemies"}]}}],
                "children": [
                    {"name": "Text", "components": [{"type": "Text"},
                        {"type": "LocalizedText", "id": 2, "fields": {"term": "Tournament/Fail"}}]},
                    {"name": "Close", "components": [{"type": "Image"}, {"type": "Button", "id": 3}]}]}]}]})");
        window = Halvo::Testing::Hud::Find<TournamentMissionFailWindow>(root, "Window");
        text = Halvo::Testing::Hud::Find<Engine::UI::LocalizedText>(root, "Window/Text");
        basePauses = UI::GamePause::refCount();
    }
    // Gives back levels still held, which matters for the close action test: it never checks that
    // its click released the pause.
    ~TournamentMissionFailWindowTest() override {
        while (UI::GamePause::refCount() > basePauses)
            UI::GamePause::EnablePause(false);
    }
    int HeldPauses() const { return UI::GamePause::refCount() - basePauses; }

    // Comes before driver, which is built from it.
    Halvo::Testing::Scenario scenario;
    Halvo::Testing::WindowDriver driver{scenario};
    Runtime::LogCapture log; // the untranslated terms
    Engine::SceneObject* root = nullptr;
    TournamentMissionFailWindow* window = nullptr;
    Engine::UI::LocalizedText* text = nullptr;
    int basePauses = 0;
};

// The only _failSettings row belongs to FailDaedEnemy, so FailHavntResource leaves the scene's
// term in place. The second opening follows without a close, yet must swap the text and still hold
// a single level.
TEST_F(TournamentMissionFailWindowTest, ShowsTheReasonsTextAndHoldsOnePauseWhileOpen) {
    window->OpenWithFade(TournamentFailType::FailHavntResource);
    EXPECT_EQ(text->term(), "Tournament/Fail") << "a reason without a row keeps the text";
    window->OpenWithFade(TournamentFailType::FailDaedEnemy);
    EXPECT_EQ(text->term(), "Tournament/Fail_NoEnemies");
    driver.StepUntilFaded(*window->canvasGroup(), 1.0f);
    EXPECT_TRUE(window->IsOpened());
    EXPECT_EQ(HeldPauses(), 1) << "opened twice, paused once";

    // The button's handler starts a fade, so the closed state is checked after alpha has reached
    // 0.
    window->ButtonOnClick();
    driver.StepUntilFaded(*window->canvasGroup(), 0.0f);
    EXPECT_FALSE(window->IsOpened());
    EXPECT_EQ(HeldPauses(), 0);
    window->CloseWithFade();
    EXPECT_EQ(HeldPauses(), 0) << "a second close gives back nothing it does not hold";
}

// SetCloseAction replaces and does not add: after two calls, one click runs the second action
// alone.
TEST_F(TournamentMissionFailWindowTest, TheCloseActionIsTheCloseButtonsOnlyListener) {
    std::vector<std::string> ran;
    window->SetCloseAction([&] { ran.push_back("first"); });
    window->SetCloseAction([&] { ran.push_back("fail window"); });
    window->OpenWithFade(TournamentFailType::FailDaedEnemy);
    driver.StepUntilFaded(*window->canvasGroup(), 1.0f);
    ASSERT_TRUE(driver.Click(*driver.Find(*root, "Window/Close")));
    EXPECT_EQ(ran, std::vector<std::string>{"fail window"});
}

} // namespace
