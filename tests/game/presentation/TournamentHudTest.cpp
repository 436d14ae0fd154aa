/*
 * Drives the tournament HUD by feeding it goal mode records and checks what ends up on the canvas.
 * The fixture builds the scene from kHud, finds the controller, and its helpers pass counter or
 * timer records to CreateModeController. Each of those records carries a callback through which
 * the refresh and fail functions come back; the fixture stores them, and the tests call them in
 * the game mode's place. Checks read the clones under Views, not the templates they were copied
 * from. The pause count is shared by the whole process, so the fixture measures it from its
 * starting value and releases whatever a test leaves held.
 */
#include "game/presentation/GUITournamentController.h"
#include "game/presentation/GameTournamentCounterController.h"
#include "game/presentation/GameTournamentTimerController.h"
#include "game/presentation/MissionFailWindow.h"
#include "game/presentation/Registration.h"
#include "game/presentation/TournamentMissionFailWindow.h"
#include "game/presentation/TournamentModeRuleWindow.h"
#include "game/shared/CreateCounterModeGUIInfo.h"
#include "game/shared/CreateTimerModeGUIInfo.h"
#include "tests/game/presentation/HudTemplates.h"
#include "ui/framework/GamePause.h"

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "tests/common/Scenario.h"
#include "tests/common/battle/OneStateController.h"
#include "tests/common/windows/WindowDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Game::GameModes::CreateCounterModeGUIInfo;
using Game::GameModes::CreateModeGUIInfo;
using Game::GameModes::CreateTimerModeGUIInfo;
using Game::GameModes::GUITournamentControllerType;
using Game::GameModes::MissionFailInfo;
using Metagame::MetagameTablesData::GameTournament::GameModeType;
using UI::GameElements::GameTournament::TournamentFailType;

// The tournament HUD as the level places it: the controller on the canvas, a HUD part it hides, the two inactive
// view templates, the rules window, the tournament fail window and the mission fail window.
constexpr const char* kHud = R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"},
    {"type": "GUITournamentController", "fields": {"_hideUITransforms": [{"ref": 10}], "_counterViewProto": {"ref": 20},
        "_timerViewProto": {"ref": 30}, "_parent": {"ref": 11}, "_missionFailWindow": {"ref": 60}}}],
  "children": [
    {"name": "Bombs", "id": 10, "components": [{"type": "RectTransform"}]},
    {"name": "Views", "id": 11, "components": [{"type": "RectTransform"}]},
    {"name": "Counter", "active": false, "components": [{"type": "RectTransform"},
        {"type": "GameTournamentCounterController", "id": 20, "fields": {
            "_guiInfos": [{"GameModeType": 1, "Icon": {"asset": "Art/Chest"}}], "_image": {"ref": 21},
            "_text": {"ref": 22}, "_rulesWindow": {"ref": 40}, "_failWindow": {"ref": 50}}}],
      "children": [{"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image", "id": 21}]},
                   {"name": "Count", "components": [{"type": "Text", "id": 22, "fields": {"text": "-/-"}}]}]},
    {"name": "Timer", "active": false, "components": [{"type": "RectTransform"},
        {"type": "GameTournamentTimerController", "id": 30, "fields": {"_yellowTimerValue": 30, "_redTimerValue": 10,
            "_iconRed": {"asset": "Art/ClockRed"}, "_image": {"ref": 31}, "_text": {"ref": 32},
            "_rulesWindow": {"ref": 40}, "_animator": {"ref": 33}}}, {"type": "Animator", "id": 33}],
      "children": [{"name": "Icon", "components": [{"type": "Image", "id": 31}]},
                   {"name": "Clock", "components": [{"type": "Text", "id": 32}]}]},
    {"name": "Rules", "components": [{"type": "CanvasGroup"}, {"type": "TournamentModeRuleWindow", "id": 40,
        "fields": {"_modeRulesDescription": {"ref": 41}, "_modifiersDescription": {"ref": 42}}}],
      "children": [{"name": "Mode", "components": [{"type": "Text"}, {"type": "LocalizedText", "id": 41}]},
                   {"name": "Modifiers", "components": [{"type": "Text"}, {"type": "LocalizedText", "id": 42}]}]},
    {"name": "TournamentFail", "components": [{"type": "CanvasGroup"},
        {"type": "TournamentMissionFailWindow", "id": 50, "fields": {"_closeButton": {"ref": 51}}}],
      "children": [{"name": "Close", "components": [{"type": "Image"}, {"type": "Button", "id": 51}]}]},
    {"name": "Fail", "components": [{"type": "CanvasGroup"}, {"type": "MissionFailWindow", "id": 60}]}]}]})";

// Declares the three triggers that the timer tests read back with GetBool. The tests check which
// triggers the view sets, not what an animation makes of them.
std::shared_ptr<const Engine::AnimatorController> TimerAnimator() {
    using Type = Engine::AnimatorControllerParameterType;
    return Halvo::Testing::OneStateController(
        {{"LittleTime", Type::Trigger}, {"ExtraLittleTime", Type::Trigger}, {"Stop", Type::Trigger}});
}

// The members are initialised before the constructor body runs, so log is already capturing when
// the template is instantiated and setup errors can be read from it.
class TournamentHudTest : public ::testing::Test {
protected:
    TournamentHudTest() {
        // The template names its components by strings such as GUITournamentController, so the
        // types must be registered before it is instantiated.
        Game::Presentation::RegisterTypes();
        auto read = Engine::Template::Read(kHud, "Hud.prefab.json");
        // Throwing ends the test before its body runs. The fatal gtest ASSERT macros cannot be
        // used in a constructor.
        if (!read.Ok())
            throw std::runtime_error(read.message());
        root = Engine::Object::Instantiate(read.value().get());
        // A failed instantiation shows as a null root, with its reasons in the log. Joining the
        // captured messages puts them into the test's own failure text.
        if (!root) {
            std::string messages;
            for (const std::string& message : log.Messages())
                messages += message + "\n";
            throw std::runtime_error(messages);
        }
        // The controller is a component of the Canvas, which is the root itself, so there is no
        // child path to give.
        hud = Halvo::Testing::Hud::Find<UI::GameElements::GameTournament::GUITournamentController>(root, nullptr);
        // Taken after the scene exists, so whatever the count is by then does not weigh on the
        // tests.
        basePauses = UI::GamePause::refCount();
    }
    // A test may end with a window still open and its pause held. Each call gives back one level,
    // so two levels above the base take two calls; otherwise the surplus would carry over into
    // later tests.
    ~TournamentHudTest() override {
        while (UI::GamePause::refCount() > basePauses)
            UI::GamePause::EnablePause(false);
    }

    // Counting the calls shows whether the mode was asked at all, apart from whether a window
    // opened. The lambda holds this, so it must not outlive the fixture.
    CreateModeGUIInfo::MissionFailInfoFunc FailInfo() {
        return [this]() -> std::optional<MissionFailInfo> {
            ++failInfoAsked;
            return MissionFailInfo{};
        };
    }
    // Leaving out failInfo passes an empty function, which stands for a mode without a mission
    // fail window. The nullopt means no modifier text. The last argument stores both callbacks in
    // the fixture, replacing those of an earlier counter.
    void CreateCounter(GameModeType type, int param, CreateModeGUIInfo::MissionFailInfoFunc failInfo = {}) {
        hud->CreateModeController(std::make_shared<CreateCounterModeGUIInfo>(
            type, param, "Find 5 chests", std::nullopt, std::move(failInfo),
            [this](CreateCounterModeGUIInfo::RefreshAction refresh, CreateCounterModeGUIInfo::FailFinishAction fail) {
                refreshCount = std::move(refresh);
                failGoal = std::move(fail);
            }));
    }
    // The goal is fixed at 90 seconds, and this record does carry a modifier text. Unlike the
    // counter's, its callback delivers a refresh function alone, because the timer fails by itself
    // when the time runs out.
    void CreateTimer(CreateModeGUIInfo::MissionFailInfoFunc failInfo) {
        hud->CreateModeController(std::make_shared<CreateTimerModeGUIInfo>(
            GameModeType::FinishTime, 90, "Finish in 90 seconds", std::string("Traps hit harder"), std::move(failInfo),
            [this](CreateTimerModeGUIInfo::RefreshAction refresh) { refreshTimer = std::move(refresh); }));
        // The clone exists only once CreateModeController has placed it, so the lookup comes after
        // that call. The controller goes to the clone's animator, not to the template's, and has
        // to be there before the first refresh sets a trigger.
        timerAnimator = Halvo::Testing::Hud::Find<Engine::Animator>(root, "Views/Timer(Clone)");
        if (timerAnimator)
            timerAnimator->SetController(TimerAnimator());
    }
    // Copies take the template's name plus "(Clone)" and are parented under Views, while the
    // templates sit beside Views, so this path never matches a template. Null means no view was
    // placed.
    Engine::SceneObject* Placed(const char* name) const {
        Engine::Transform* found = root->transform().Find(std::string("Views/") + name + "(Clone)");
        return found ? &found->sceneObject() : nullptr;
    }
    // The result of the lookup is used unchecked, so the path must lead to an object that has a
    // Text.
    std::string TextAt(const char* path) const {
        return Halvo::Testing::Hud::Find<Engine::UI::Text>(root, path)->text();
    }
    template <class T> T* At(const char* path) const { return Halvo::Testing::Hud::Find<T>(root, path); }
    bool MissionFailOpened() const { return At<UI::Elements::MissionFailWindow>("Fail")->IsOpenedSelf(); }
    // Levels taken since construction, including those a test takes itself.
    int HeldPauses() const { return UI::GamePause::refCount() - basePauses; }

    // Must stay declared before driver, which is constructed from it; members are initialised in
    // order of declaration.
    Halvo::Testing::Scenario scenario;
    Halvo::Testing::WindowDriver driver{scenario};
    Runtime::LogCapture log; // the placeholder art
    Engine::SceneObject* root = nullptr;
    UI::GameElements::GameTournament::GUITournamentController* hud = nullptr;
    int basePauses = 0;
    int failInfoAsked = 0;
    // The callbacks are empty until a Create helper has run, and calling an empty std::function
    // throws, hence the ASSERT_TRUE checks in some tests.
    CreateCounterModeGUIInfo::RefreshAction refreshCount;
    CreateCounterModeGUIInfo::FailFinishAction failGoal;
    CreateTimerModeGUIInfo::RefreshAction refreshTimer;
    Engine::Animator* timerAnimator = nullptr;
};

// Separates two refusals: a record that is no goal mode's leaves the HUD alone, while a goal
// mode's record of the plain base type hides the listed parts yet finds no view to fill.
TEST_F(TournamentHudTest, RecordsOfOtherKindsOrTheWrongSubtypePlaceNoView) {
    ASSERT_NE(hud, nullptr);
    hud->CreateModeController(std::make_shared<Metagame::BaseRefreshInfo>());
    EXPECT_TRUE(At<Engine::Transform>("Bombs")->sceneObject().activeSelf()) << "not a goal mode's record";

    // A counter record asking for the timer, and a bare record: the HUD parts hide, no view appears.
    hud->CreateModeController(std::make_shared<CreateModeGUIInfo>(
        GUITournamentControllerType::Timer, GameModeType::FinishTime, 60, "", std::nullopt, nullptr));
    hud->CreateModeController(std::make_shared<CreateModeGUIInfo>(
        GUITournamentControllerType::Counter, GameModeType::KillEnemy, 5, "", std::nullopt, nullptr));
    // Bombs is the one entry in _hideUITransforms, and Views is the _parent that would receive a
    // clone.
    EXPECT_FALSE(At<Engine::Transform>("Bombs")->sceneObject().activeSelf());
    EXPECT_EQ(At<Engine::Transform>("Views")->childCount(), 0);
}

// The record's 5 becomes the "0/5" shown before any progress, and refreshCount(3, 5) turns it into
// "3/5". The icon comes from the _guiInfos row whose GameModeType matches the record.
TEST_F(TournamentHudTest, CounterShowsTheGoalsIconAndCountAsTheModeRefreshesIt) {
    CreateCounter(GameModeType::FoundChest, 5);
    Engine::SceneObject* counter = Placed("Counter");
    ASSERT_NE(counter, nullptr);
    EXPECT_TRUE(counter->activeSelf()) << "placed from an inactive template";
    auto* icon = At<Engine::UI::Image>("Views/Counter(Clone)/Icon");
    ASSERT_NE(icon->sprite(), nullptr);
    EXPECT_EQ(icon->sprite()->name(), "Art/Chest");
    EXPECT_EQ(TextAt("Views/Counter(Clone)/Count"), "0/5");
    ASSERT_TRUE(refreshCount);
    ASSERT_TRUE(failGoal) << "the fail callback is handed over with the refresh";
    refreshCount(3, 5);
    EXPECT_EQ(TextAt("Views/Counter(Clone)/Count"), "3/5");
    // The rules window receives its texts as a DESCRIPTION parameter of each localized text, so
    // the test looks there instead of at the rendered string.
    EXPECT_EQ(At<Engine::UI::LocalizedText>("Rules/Mode")->parameters().Find("DESCRIPTION")->text, "Find 5 chests");
    const auto* modifiers = At<Engine::UI::LocalizedText>("Rules/Modifiers")->parameters().Find("DESCRIPTION");
    ASSERT_NE(modifiers, nullptr) << "no modifier row inserts nothing, not the placeholder";
    EXPECT_EQ(modifiers->text, "");
}

// A target of 0 gives no "0/0": the template's "-/-" stays. KillEnemy also lacks a _guiInfos row,
// which leaves the icon empty and logs an error but does not stop the view from being placed.
TEST_F(TournamentHudTest, CounterOfNoTargetKeepsTheTemplateTextUntilTheFirstRefresh) {
    CreateCounter(GameModeType::KillEnemy, 0);
    EXPECT_EQ(TextAt("Views/Counter(Clone)/Count"), "-/-");
    EXPECT_EQ(At<Engine::UI::Image>("Views/Counter(Clone)/Icon")->sprite(), nullptr);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "no _guiInfos row for KillEnemy")) << "a template to mend";
    // The total shown is the refresh's own second argument, 4, not the 0 from the record.
    refreshCount(1, 4);
    EXPECT_EQ(TextAt("Views/Counter(Clone)/Count"), "1/4");
}

// Closing the first window is what opens the second, and that happens only if the record brought a
// fail function.
TEST_F(TournamentHudTest, AFailedGoalLeadsThroughTheTournamentFailWindowToTheMissionFailWindow) {
    struct Case {
        const char* name;
        bool withFailInfo;
        bool missionFailOpens;
    };
    auto* tournamentFail = At<UI::GameElements::GameTournament::TournamentMissionFailWindow>("TournamentFail");
    auto* missionFail = At<UI::Elements::MissionFailWindow>("Fail");
    for (const Case& c : {Case{"with a fail function", true, true}, Case{"without one", false, false}}) {
        SCOPED_TRACE(c.name);
        CreateCounter(GameModeType::KillEnemySuperAttack, 3,
                      c.withFailInfo ? FailInfo() : CreateModeGUIInfo::MissionFailInfoFunc{});
        failGoal(TournamentFailType::FailHavntResource);
        // OpenWithFade-style windows need time to appear, so the test steps until the group's
        // alpha reaches 1 before it clicks.
        driver.StepUntilFaded(*tournamentFail->canvasGroup(), 1.0f);
        EXPECT_TRUE(tournamentFail->IsOpened());
        EXPECT_FALSE(missionFail->IsOpenedSelf());
        ASSERT_TRUE(driver.Click(*driver.Find(*root, "TournamentFail/Close")));
        EXPECT_EQ(missionFail->IsOpenedSelf(), c.missionFailOpens);
        // Shuts the window for the next case, which expects to find it closed.
        missionFail->Close();
    }
    // One call over both cases: the first asks once, and the second has no function to ask.
    EXPECT_EQ(failInfoAsked, 1);
}

// Both thresholds are strict. With 30 and 10 in the template, 30 sets nothing and 29 sets
// LittleTime; 10 is still LittleTime, and 9 sets ExtraLittleTime in its place.
TEST_F(TournamentHudTest, TimerShowsMinutesAndSecondsAndWarnsBelowItsThresholds) {
    CreateTimer(FailInfo());
    ASSERT_NE(timerAnimator, nullptr);
    ASSERT_TRUE(refreshTimer);
    auto* icon = At<Engine::UI::Image>("Views/Timer(Clone)/Icon");
    struct Case {
        int seconds;
        const char* shown;
        bool littleTime;
        bool extraLittleTime;
    };
    const Case cases[] = {
        {90, "1:30", false, false}, {75, "1:15", false, false}, {30, "0:30", false, false}, {29, "0:29", true, false},
        {10, "0:10", true, false},  {9, "0:09", false, true},   {5, "0:05", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        // A trigger stays set until something consumes or resets it, so without this a case would
        // also see what the previous one set.
        timerAnimator->ResetTrigger("LittleTime");
        timerAnimator->ResetTrigger("ExtraLittleTime");
        refreshTimer(c.seconds);
        EXPECT_EQ(TextAt("Views/Timer(Clone)/Clock"), c.shown);
        EXPECT_EQ(timerAnimator->GetBool("LittleTime"), c.littleTime);
        EXPECT_EQ(timerAnimator->GetBool("ExtraLittleTime"), c.extraLittleTime);
        // The template gives the timer's image no sprite, so a sprite here means the red icon was
        // assigned. The cases count down, so no case checks for its absence after it has appeared.
        EXPECT_EQ(icon->sprite() != nullptr, c.seconds < 10) << "the red icon only in the last seconds";
        EXPECT_FALSE(timerAnimator->GetBool("Stop"));
    }
    EXPECT_EQ(icon->sprite()->name(), "Art/ClockRed");
    EXPECT_EQ(failInfoAsked, 0);
    EXPECT_FALSE(MissionFailOpened());
}

// Zero is the turning point: 1 leaves the timer running, while 0 sets Stop, asks for the fail info
// once and opens the window. The negative refresh comes after those checks and covers the text
// alone.
TEST_F(TournamentHudTest, TimerAtZeroStopsAndOpensTheMissionFailWindow) {
    CreateTimer(FailInfo());
    refreshTimer(1);
    EXPECT_FALSE(timerAnimator->GetBool("Stop"));
    refreshTimer(0);
    EXPECT_EQ(TextAt("Views/Timer(Clone)/Clock"), "0:00");
    EXPECT_TRUE(timerAnimator->GetBool("Stop"));
    EXPECT_EQ(failInfoAsked, 1);
    EXPECT_TRUE(MissionFailOpened());
    refreshTimer(-2);
    EXPECT_EQ(TextAt("Views/Timer(Clone)/Clock"), "0:00") << "a clock past zero never reads negative";
}

// Stopping the clock does not depend on the fail function; an empty one suppresses just the
// window.
TEST_F(TournamentHudTest, TimerWithoutAFailFunctionStopsWithoutTheMissionFailWindow) {
    CreateTimer({});
    refreshTimer(0);
    EXPECT_TRUE(timerAnimator->GetBool("Stop"));
    EXPECT_FALSE(MissionFailOpened());
}

// The rules window is shared by both views and takes one pause while open. The test holds a level
// of its own, so the count must read 2 with the rules open and 1 after they close.
TEST_F(TournamentHudTest, OpeningAndClosingTheRulesLeavesThePauseCountAsItWas) {
    auto* rules = At<UI::GameElements::GameTournament::TournamentModeRuleWindow>("Rules");
    struct Case {
        const char* view;
        std::function<void()> create;
    };
    // The creation is wrapped in a function so that each view is placed inside the loop, after the
    // previous one has been switched off and destroyed.
    const Case cases[] = {
        {"Counter", [this] { CreateCounter(GameModeType::UseHelper, 2); }},
        {"Timer", [this] { CreateTimer({}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        c.create();
        Engine::SceneObject* view = Placed(c.view);
        ASSERT_NE(view, nullptr);
        UI::GamePause::EnablePause(true); // another window's level stays untouched
        // The second round exposes a leak: a level not given back on closing would make the next
        // opening read 3 instead of 2.
        for (int round = 0; round < 2; ++round) {
            // A view has one of the two controllers, so exactly one of these branches opens the
            // rules.
            if (auto* counter = view->GetComponent<UI::GameElements::GameTournament::GameTournamentCounterController>())
                counter->OpenRulesButton();
            if (auto* timer = view->GetComponent<UI::GameElements::GameTournament::GameTournamentTimerController>())
                timer->OpenRulesButton();
            driver.StepUntilFaded(*rules->canvasGroup(), 1.0f);
            EXPECT_TRUE(rules->IsOpened());
            EXPECT_EQ(HeldPauses(), 2);
            rules->ButtonOnClick();
            driver.StepUntilFaded(*rules->canvasGroup(), 0.0f);
            EXPECT_FALSE(rules->IsOpened());
            EXPECT_EQ(HeldPauses(), 1);
        }
        rules->CloseWithFade();
        EXPECT_EQ(HeldPauses(), 1) << "a close with the rules shut gives back nothing";
        // Returns the level the test took itself, so the next case starts from 0 held again.
        UI::GamePause::EnablePause(false);
        view->SetActive(false);
        Engine::Object::Destroy(view);
    }
}

} // namespace
