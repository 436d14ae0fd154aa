/*
 * Runs the level template's windows for a fallen hero from the resurrect offer to its possible
 * ends. Each test opens the offer through the GUIController and then lets time pass or clicks
 * buttons by their path in the window. The callbacks given to the offer count resurrections and
 * record where the player left to. The held pause levels are checked along the way, since the game
 * has to stay paused from one window to the next.
 */
#include "game/presentation/GUIController.h"
#include "game/presentation/MissionFailWindow.h"
#include "game/presentation/ResurrectWindow.h"
#include "game/presentation/TournamentMissionFailWindow.h"
#include "tests/common/Scenario.h"
#include "tests/common/windows/WindowDriver.h"
#include "tests/game/mission/LevelTemplateScene.h"
#include "ui/elements/ShortMoneyPopup.h"

#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <vector>

namespace Game {
namespace {

// The level template's resurrect offer and fail window, reached as the hero reaches them: through the HUD facade.
class LevelFailWindowsTest : public ::testing::Test {
public:
    // The terms are loaded before the level starts, so its windows can show real sentences, which
    // the tests compare word for word.
    LevelFailWindowsTest() {
        Testing::LoadContentTerms();
        level = Testing::StartLevelTemplate(scenario);
        gui = level->GetComponentInChildren<UI::GUIController>(true);
        resurrect = level->GetComponentInChildren<UI::Elements::ResurrectWindow>(true);
        fail = level->GetComponentInChildren<UI::Elements::MissionFailWindow>(true);
    }
    // The time scale, the localization and the content path are static state that outlives the
    // fixture, so they are put back here for the tests that follow.
    ~LevelFailWindowsTest() override {
        Engine::Time::SetTimeScale(1.0);
        Engine::Localization::LocalizationManager::ResetForTests();
        Engine::Application::SetContentPath({});
    }

    // Opens the offer at the given price for a player who owns the given gems. The callbacks write
    // to this fixture, so they may only run while it is alive.
    void Die(std::int32_t price, std::int32_t gems) {
        Assets::Sources::Game::Utilites::MissionFailViewInfo items;
        gui->ShowResurrectWindow(
            price, gems, items, [this] { ++resurrected; }, [this](NavigationMapType type) { left.push_back(type); });
    }
    // The result of the search is dereferenced at once, so the path has to exist in the window.
    Engine::SceneObject& Object(UI::Metagame::Windows::MainWindow::BaseWindow& window, const char* path) {
        return *driver.Find(window.sceneObject(), path);
    }

    Halvo::Testing::Scenario scenario;
    Halvo::Testing::WindowDriver driver{scenario};
    Runtime::LogCapture log;
    Engine::SceneObject* level = nullptr;
    UI::GUIController* gui = nullptr;
    UI::Elements::ResurrectWindow* resurrect = nullptr;
    UI::Elements::MissionFailWindow* fail = nullptr;
    int resurrected = 0;
    std::vector<NavigationMapType> left;
};

TEST_F(LevelFailWindowsTest, TheCountdownRunsOutIntoTheFailWindowWhoseMapButtonLeaves) {
    ASSERT_NE(gui, nullptr);
    ASSERT_NE(resurrect, nullptr);
    ASSERT_NE(fail, nullptr);
    EXPECT_NE(level->GetComponentInChildren<UI::GameElements::GameTournament::TournamentMissionFailWindow>(true),
              nullptr);
    EXPECT_FALSE(resurrect->IsOpenedSelf());
    EXPECT_FALSE(fail->IsOpenedSelf());

    Die(30, 100);
    EXPECT_EQ(gui->heldPauseLevels(), 1);
    EXPECT_TRUE(resurrect->IsOpened());
    EXPECT_EQ(Object(*resurrect, "Panel/Price").GetComponent<Engine::UI::Text>()->text(), "Revive for 30 emeralds");
    // Three digits of a second each after the panel's 0.3 s, then half a second: about 3.8 s of real time.
    scenario.Tick(0.1, 36);
    // The 36 ticks make 3.6 seconds, a little short of the full countdown, so the fail window must
    // still be closed.
    EXPECT_FALSE(fail->IsOpenedSelf());
    driver.StepUntil([&] { return fail->IsOpened(); });
    EXPECT_FALSE(resurrect->IsOpenedSelf());
    EXPECT_EQ(gui->heldPauseLevels(), 1) << "the fail window keeps the game paused";

    ASSERT_TRUE(driver.Click(Object(*fail, "Panel/Buttons/ToMap")));
    EXPECT_EQ(left, std::vector<NavigationMapType>{NavigationMapType::ToMap});
    EXPECT_EQ(resurrected, 0);
}

// The first offer can be paid, as 100 covers 30. The second leaves the player 20 short, which
// opens the popup and, after it, the fail window without another resurrection.
TEST_F(LevelFailWindowsTest, PayingResurrectsAndBeingShortShowsThePopupBeforeTheFailWindow) {
    Die(30, 100);
    // Half a second lets the panel finish its 0.3 seconds of opening before the button is clicked.
    scenario.Tick(0.1, 5);
    ASSERT_TRUE(driver.Click(Object(*resurrect, "Panel/Resurrect")));
    EXPECT_EQ(resurrected, 1);
    // Paying releases the pause completely, so the second offer below starts from a running game.
    EXPECT_EQ(gui->heldPauseLevels(), 0);

    Die(30, 10);
    scenario.Tick(0.1, 5);
    ASSERT_TRUE(driver.Click(Object(*resurrect, "Panel/Resurrect")));
    auto* popup = level->GetComponentInChildren<UI::Elements::ShortMoneyPopup>(true);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsOpened());
    EXPECT_EQ(driver.Find(popup->sceneObject(), "Text")->GetComponent<Engine::UI::Text>()->text(),
              "You need 20 more emeralds");
    driver.StepUntil([&] { return fail->IsOpened(); });
    // Still 1 from the first offer, which shows that the click without enough emeralds did not
    // revive the hero.
    EXPECT_EQ(resurrected, 1);
}

} // namespace
} // namespace Game
