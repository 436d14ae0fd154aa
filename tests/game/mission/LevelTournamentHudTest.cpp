/*
 * Drives the tournament goal views of the running level template through the HUD facade, from the
 * goal's creation to the fail window. The fixture starts the level, looks up the windows and notes
 * the pause count as its baseline. Each test creates a goal with a callback that hands the view's
 * actions back, then calls those actions as a goal mode would and reads the texts, icons and
 * windows that result. The rules window is shared by both views, so both tests pass through
 * ReadTheRules.
 */
#include "game/Registration.h"
#include "game/shared/CreateCounterModeGUIInfo.h"
#include "game/shared/CreateTimerModeGUIInfo.h"
#include "game/presentation/GUIController.h"
#include "game/presentation/MissionFailWindow.h"
#include "game/presentation/Registration.h"
#include "game/presentation/TournamentMissionFailWindow.h"
#include "game/presentation/TournamentModeRuleWindow.h"
#include "tests/common/Scenario.h"
#include "tests/common/windows/WindowDriver.h"
#include "tests/game/mission/LevelTemplateScene.h"
#include "ui/framework/GamePause.h"

#include "platform/animation/Animator.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game {
namespace {

using GameModes::CreateCounterModeGUIInfo;
using GameModes::CreateTimerModeGUIInfo;
using GameModes::GUITournamentControllerType;
using Metagame::MetagameTablesData::GameTournament::GameModeType;
using UI::GameElements::GameTournament::TournamentFailType;

// The level template's tournament goal views, created as a goal mode creates them: through the HUD facade.
class LevelTournamentHudTest : public ::testing::Test {
public:
    // The order matters: types are registered before the scene is read, and the screen size and
    // terms are in place before the level wakes and its first frame runs. The pause count is taken
    // last, so pauses already held by the started level belong to the baseline.
    LevelTournamentHudTest() {
        Mission::RegisterTypes();
        Presentation::RegisterTypes();
        Engine::Screen::SetSize(1920, 1080);
        std::ifstream terms(Testing::SourceContent() / "Localization/Terms.json");
        Engine::Localization::LocalizationManager::LoadTermsFromJson(
            std::string(std::istreambuf_iterator<char>(terms), std::istreambuf_iterator<char>()));
        level = Testing::LoadLevelTemplate();
        level->SetActive(true);
        scenario.Tick();
        gui = level->GetComponentInChildren<UI::GUIController>(true);
        rules = level->GetComponentInChildren<UI::GameElements::GameTournament::TournamentModeRuleWindow>(true);
        tournamentFail =
            level->GetComponentInChildren<UI::GameElements::GameTournament::TournamentMissionFailWindow>(true);
        fail = level->GetComponentInChildren<UI::Elements::MissionFailWindow>(true);
        basePauses = UI::GamePause::refCount();
    }
    ~LevelTournamentHudTest() override {
        // The pause count is shared by the whole process, and a test may end with a window still
        // open and pausing. The loop gives back just the extra levels, down to the baseline.
        while (UI::GamePause::refCount() > basePauses)
            UI::GamePause::EnablePause(false);
        Engine::Localization::LocalizationManager::ResetForTests();
        Engine::Application::SetContentPath({});
    }

    // Each call of the returned function builds a fresh record. It captures the fixture, whose
    // `left` list collects every scene the fail window asks to open, so no real navigation takes
    // place.
    GameModes::CreateModeGUIInfo::MissionFailInfoFunc FailInfo() {
        return [this]() -> std::optional<GameModes::MissionFailInfo> {
            GameModes::MissionFailInfo info;
            info.ItemsRevertInfo.IsTournamentMode = true;
            info.openScene = [this](NavigationMapType type) { left.push_back(type); };
            return info;
        };
    }
    // Paths are relative to the goal's place in the HUD. A view made from a template carries the
    // "(Clone)" suffix, so "CounterView(Clone)/Count" is the created view's text and not the
    // template's.
    Engine::SceneObject* Goal(const char* path) {
        return driver.Find(*level, std::string("HUD/Battle/TournamentGoal/") + path);
    }
    std::string TextAt(const char* path) { return Goal(path)->GetComponent<Engine::UI::Text>()->text(); }
    // Counts relative to the baseline: with a baseline of 1 and a current count of 2, one pause is
    // held.
    int HeldPauses() const { return UI::GamePause::refCount() - basePauses; }

    // Opens the rules from the given view's own button and closes them again, waiting out both
    // fades. The pause count must go to one and back to zero. An ASSERT in here ends only this
    // helper, and the calling test goes on.
    void ReadTheRules(const char* view) {
        ASSERT_NE(rules, nullptr);
        ASSERT_TRUE(driver.Click(*Goal((std::string(view) + "/Rules").c_str())));
        driver.StepUntilFaded(*rules->canvasGroup(), 1.0f);
        EXPECT_TRUE(rules->IsOpened());
        EXPECT_EQ(HeldPauses(), 1);
        ASSERT_TRUE(driver.Click(*driver.Find(rules->sceneObject(), "Panel/Close")));
        driver.StepUntilFaded(*rules->canvasGroup(), 0.0f);
        EXPECT_FALSE(rules->IsOpened());
        EXPECT_EQ(HeldPauses(), 0) << "the rules give back every pause level they took";
    }

    Halvo::Testing::Scenario scenario;
    // The driver is built from the scenario, so it has to stay declared after it.
    Halvo::Testing::WindowDriver driver{scenario};
    Runtime::LogCapture log; // the placeholder art
    Engine::SceneObject* level = nullptr;
    UI::GUIController* gui = nullptr;
    UI::GameElements::GameTournament::TournamentModeRuleWindow* rules = nullptr;
    UI::GameElements::GameTournament::TournamentMissionFailWindow* tournamentFail = nullptr;
    UI::Elements::MissionFailWindow* fail = nullptr;
    int basePauses = 0;
    std::vector<NavigationMapType> left;
};

TEST_F(LevelTournamentHudTest, ASuperAttackGoalCountsAndItsFailLeadsToTheFailWindow) {
    ASSERT_NE(gui, nullptr);
    ASSERT_NE(tournamentFail, nullptr);
    ASSERT_NE(fail, nullptr);
    CreateCounterModeGUIInfo::RefreshAction refresh;
    CreateCounterModeGUIInfo::FailFinishAction failGoal;
    // The last argument is how the test gets hold of the view's actions. Both are empty until the
    // HUD runs the callback, which is why each is asserted before its first call.
    gui->CreateTournamentController(std::make_shared<CreateCounterModeGUIInfo>(
        GameModeType::KillEnemySuperAttack, 4, "Defeat 4 enemies with a super attack",
        std::string("Traps hit 20% harder"), FailInfo(),
        [&](CreateCounterModeGUIInfo::RefreshAction r, CreateCounterModeGUIInfo::FailFinishAction f) {
            refresh = std::move(r);
            failGoal = std::move(f);
        }));
    Engine::SceneObject* counter = Goal("CounterView(Clone)");
    ASSERT_NE(counter, nullptr);
    EXPECT_TRUE(counter->activeInHierarchy());
    // The view shows the starting state by itself, before any refresh: none done out of the goal's
    // 4.
    EXPECT_EQ(TextAt("CounterView(Clone)/Count"), "0/4");
    const auto& icon = Goal("CounterView(Clone)/Icon")->GetComponent<Engine::UI::Image>()->sprite();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->name(), "AttackSuper");
    ASSERT_TRUE(refresh);
    refresh(1, 4);
    EXPECT_EQ(TextAt("CounterView(Clone)/Count"), "1/4");

    ReadTheRules("CounterView(Clone)");
    // The window is closed by now, but its texts keep what the last opening put there, so they can
    // still be read.
    EXPECT_EQ(driver.Find(rules->sceneObject(), "Panel/Mode")->GetComponent<Engine::UI::Text>()->text(),
              "Goal: Defeat 4 enemies with a super attack");
    EXPECT_EQ(driver.Find(rules->sceneObject(), "Panel/Modifiers")->GetComponent<Engine::UI::Text>()->text(),
              "Traps hit 20% harder");

    ASSERT_TRUE(failGoal);
    // The reason passed here picks the text of the tournament fail window. The ordinary fail
    // window must stay closed until the player closes this one.
    failGoal(TournamentFailType::FailHavntResource);
    driver.StepUntilFaded(*tournamentFail->canvasGroup(), 1.0f);
    EXPECT_EQ(driver.Find(tournamentFail->sceneObject(), "Panel/Reason")->GetComponent<Engine::UI::Text>()->text(),
              "No super attacks left");
    EXPECT_FALSE(fail->IsOpenedSelf());
    ASSERT_TRUE(driver.Click(*driver.Find(tournamentFail->sceneObject(), "Panel/Close")));
    // Two waits: first for the window to open, then for its fade to reach 1, so the button is
    // clicked on a fully shown window.
    driver.StepUntil([&] { return fail->IsOpened(); });
    driver.StepUntilFaded(*fail->canvasGroup(), 1.0f);
    ASSERT_TRUE(driver.Click(*driver.Find(fail->sceneObject(), "Panel/Buttons/ToTournament")));
    // Comparing the whole list also proves that the scene was asked for once only.
    EXPECT_EQ(left, std::vector<NavigationMapType>{NavigationMapType::GameTournament});
}

TEST_F(LevelTournamentHudTest, ARaceRunsItsClockDownIntoTheFailWindow) {
    ASSERT_NE(gui, nullptr);
    CreateTimerModeGUIInfo::RefreshAction refresh;
    // Without a modifier the text is std::nullopt. The timer's callback hands over a refresh alone
    // and no fail action, so running out of time has to be told through refresh(0).
    gui->CreateTournamentController(std::make_shared<CreateTimerModeGUIInfo>(
        GameModeType::FinishTime, 75, "Reach the finish in 75 seconds", std::nullopt, FailInfo(),
        [&](CreateTimerModeGUIInfo::RefreshAction r) { refresh = std::move(r); }));
    ASSERT_NE(Goal("TimerView(Clone)"), nullptr);
    // The created view is the only child, so no view of another goal kind is left beside it.
    EXPECT_EQ(level->transform().Find("HUD/Battle/TournamentGoal")->childCount(), 1);
    ASSERT_TRUE(refresh);
    // 75 seconds are one minute and 15 seconds, hence "1:15"; the 9 below gives "0:09", with the
    // seconds padded to two digits.
    refresh(75);
    EXPECT_EQ(TextAt("TimerView(Clone)/Clock"), "1:15");
    ReadTheRules("TimerView(Clone)");

    auto* animator = Goal("TimerView(Clone)")->GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    refresh(9);
    EXPECT_EQ(TextAt("TimerView(Clone)/Clock"), "0:09");
    // At 9 seconds the icon has already turned to the alarm one, while the fail window is still
    // closed.
    EXPECT_EQ(Goal("TimerView(Clone)/Icon")->GetComponent<Engine::UI::Image>()->sprite()->name(), "AlarmRed");
    EXPECT_FALSE(fail->IsOpenedSelf());
    // Zero sets the animator's "Stop" flag at once, but the fail window opens only some steps
    // later, so it is waited for.
    refresh(0);
    EXPECT_TRUE(animator->GetBool("Stop"));
    driver.StepUntil([&] { return fail->IsOpened(); });
}

} // namespace
} // namespace Game
