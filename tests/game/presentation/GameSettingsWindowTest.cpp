/*
 * Runs the settings window and the advert cover from small prefab strings, pressing buttons and
 * stepping a simulated scene until fades settle. The fixture reads one template, instantiates it
 * and measures pauses against the count found after the build, because that counter is shared
 * beyond a single window. The mission controller double hands out a promise which a test settles
 * by hand, so the time between asking to leave and the answer can be inspected. Changing the
 * progress asset has to come before a further Build if the new window is to start from it.
 */
#include "game/presentation/GameSettingsWindow.h"
#include "game/presentation/AdsFader.h"
#include "game/presentation/Registration.h"
#include "game/shared/IMissionExitController.h"
#include "ui/framework/GamePause.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Image.h"
#include "tests/common/Scenario.h"
#include "tests/common/TablesTestJson.h"
#include "tests/common/TablesTestSupport.h"
#include "tests/common/windows/WindowDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string_view>

using UI::GameElements::GameSettingsWindow;
using UI::Metagame::Windows::MainWindow::DialogResult;

namespace {

// The mission controller's side of leaving: the exit question stays up until the test answers it.
class MissionExitDouble : public Engine::Component, public Game::IMissionExitController {
public:
    Halvo::Core::Asyncs::Promise<DialogResult> ShowMissionExitDialog() override {
        ++asked;
        // Each question gets a new promise, since the last one may already be settled. The caller
        // receives its own handle, and settling the member afterwards still reaches it.
        question = Halvo::Core::Asyncs::Promise<DialogResult>();
        return question;
    }
    void MissionExit() override { ++exits; }

    Halvo::Core::Asyncs::Promise<DialogResult> question;
    int asked = 0;
    int exits = 0;
};

// The HUD's settings button and the settings window, as the level scene places them:
//   Canvas/Settings, Canvas/Window/Close, Canvas/Window/ExitBlock/Exit, and the mission controller.
class GameSettingsWindowTest : public ::testing::Test {
protected:
    GameSettingsWindowTest() {
        // The JSON below names component types by string, so both registrations come before it is
        // read and instantiated.
        Game::Presentation::RegisterTypes();
        Engine::ComponentRegistry::Register<MissionExitDouble>("MissionExitDouble");
        // The story's first mission plays the second level.
        Engine::Resources::AddOverride("Test/Tables", TablesTest::ReadAsset<Metagame::MetagameTablesData::MetagameData>(
                                                          R"({"Levels": [{"_id": "Level_01"}, {"_id": "Level_02"}],
                                               "StorylineMissions": [{"_levelIndex": 1}]})"));
        // The override takes over the model, and this raw pointer is kept so that a test can
        // change the level later. It is used until the resources are reset in the destructor.
        progress =
            Engine::Resources::AddOverride("Test/MissionProgress", std::make_unique<Game::MissionProgressModel>());
        // Level_01 has index 0 while the story mission points at index 1, so by default the exit
        // block is available.
        progress->LevelID = "Level_01";
        auto read = Engine::Template::Read(
            R"({"objects": [{"name": "Battle", "children": [
                {"name": "Mission", "components": [{"type": "MissionExitDouble", "id": 30}]},
                {"name": "Canvas", "components": [
                    {"type": "Canvas"},
                    {"type": "GameSettingsUIController", "fields": {"_settingsButton": {"ref": 10},
                                                                    "_settingsWindow": {"ref": 20}}}],
                 "children": [
                    {"name": "Settings", "components": [{"type": "Button", "id": 10}]},
                    {"name": "Window", "components": [
                        {"type": "CanvasGroup"},
                        {"type": "GameSettingsWindow", "id": 20, "fields": {
                            "_closeButton": {"ref": 21}, "_exitButton": {"ref": 22}, "_exitBlock": {"ref": 23},
                            "_gameController": {"ref": 30}, "_metagameData": {"asset": "Test/Tables"},
                            "_missionProgress": {"asset": "Test/MissionProgress"}}}],
                     "children": [
                        {"name": "Close", "components": [{"type": "Button", "id": 21}]},
                        {"name": "ExitBlock", "id": 23, "children": [
                            {"name": "Exit", "components": [{"type": "Button", "id": 22}]}]}]}]}]}]})",
            "Battle.prefab.json");
        EXPECT_TRUE(read.Ok()) << read.message();
        proto = std::move(read).value();
        Build();
        // Read after the build, so pauses already held by then are left out of every later
        // comparison.
        basePauses = UI::GamePause::refCount();
    }
    ~GameSettingsWindowTest() override {
        Engine::Resources::ResetForTests();
        // A test that stops early may leave the window open and its pause held. Releasing down to
        // the base, for example from 2 to 0 in two turns, keeps that from reaching the next test.
        while (UI::GamePause::refCount() > basePauses)
            UI::GamePause::EnablePause(false);
    }

    // Can be called again: it makes another copy of the template and points root, window and
    // mission at it, so later lookups go to the newest copy.
    void Build() {
        root = Engine::Object::Instantiate(proto.get());
        window = Find("Canvas/Window")->GetComponent<GameSettingsWindow>();
        mission = Find("Mission")->GetComponent<MissionExitDouble>();
    }
    Engine::SceneObject* Find(std::string_view path) const { return driver.Find(*root, path); }
    // The lookup result is dereferenced, so the path has to exist in the prefab above.
    [[nodiscard]] bool Tap(std::string_view path) { return driver.Click(*Find(path)); }
    void OpenBySettingsButton() {
        // A failed ASSERT returns from this helper alone, and the calling test carries on with its
        // next line.
        ASSERT_TRUE(Tap("Canvas/Settings"));
        driver.StepUntilFaded(*window->canvasGroup(), 1.0f);
    }
    void CloseByCloseButton() {
        ASSERT_TRUE(Tap("Canvas/Window/Close"));
        driver.StepUntilFaded(*window->canvasGroup(), 0.0f);
    }
    int HeldPauses() const { return UI::GamePause::refCount() - basePauses; }

    Halvo::Testing::Scenario scenario;
    Halvo::Testing::WindowDriver driver{scenario};
    std::unique_ptr<Engine::Template> proto;
    Game::MissionProgressModel* progress = nullptr;
    Engine::SceneObject* root = nullptr;
    GameSettingsWindow* window = nullptr;
    MissionExitDouble* mission = nullptr;
    int basePauses = 0;
};

TEST_F(GameSettingsWindowTest, TheSettingsButtonPausesOnceAndTheCloseButtonGivesThePauseBack) {
    OpenBySettingsButton();
    EXPECT_TRUE(window->IsOpened());
    EXPECT_EQ(HeldPauses(), 1);

    CloseByCloseButton();
    EXPECT_FALSE(window->IsOpened());
    EXPECT_EQ(HeldPauses(), 0);
    // Closing by the button does not pass through the exit question.
    EXPECT_EQ(mission->asked, 0);
}

TEST_F(GameSettingsWindowTest, AnAnsweredExitQuestionLeavesOrReopensHoldingTheOnePause) {
    struct Case {
        const char* name;
        DialogResult answer;
        bool leaves;
    };
    // The three cases share one window, so each turn has to end with it closed and no pause held,
    // or the next opening would start from a wrong count.
    for (const Case& c : {Case{"ok", DialogResult::Ok, true}, Case{"cancel", DialogResult::Cancel, false},
                          Case{"closed", DialogResult::None, false}}) {
        SCOPED_TRACE(c.name);
        OpenBySettingsButton();
        ASSERT_TRUE(Tap("Canvas/Window/ExitBlock/Exit"));
        EXPECT_FALSE(window->IsOpenedSelf()) << "the window closes while the question is up";
        EXPECT_EQ(HeldPauses(), 1) << "the question keeps the window's pause";

        // The exit count adds up over the cases. After "ok" it stands at 1, so "cancel" has to
        // compare 1 with 1 to see that nothing more happened.
        const int exitsBefore = mission->exits;
        // The checks follow without a tick, so the window has to act on the answer inside this
        // call.
        mission->question.SetResult(c.answer);
        EXPECT_EQ(mission->exits - exitsBefore, c.leaves ? 1 : 0);
        EXPECT_EQ(window->IsOpenedSelf(), !c.leaves);
        EXPECT_EQ(HeldPauses(), 1) << "the pause goes with the scene, or stays with the reopened window";

        if (!c.leaves) {
            CloseByCloseButton();
            EXPECT_EQ(HeldPauses(), 0);
        } else {
            // Leaving keeps the pause on purpose of the checks above, and no scene is unloaded
            // here, so the test gives it back by hand before closing the window.
            UI::GamePause::EnablePause(false);
            window->Close();
        }
    }
}

TEST_F(GameSettingsWindowTest, AFailedExitQuestionIsLoggedAndTheWindowOpensAgainWithItsPause) {
    OpenBySettingsButton();
    ASSERT_TRUE(Tap("Canvas/Window/ExitBlock/Exit"));
    // The capture has to exist before the promise fails, because the error is logged while the
    // exception is being delivered.
    Runtime::LogCapture log;
    // A failed question ends like a refused one: the window returns, no exit is made, and the text
    // of the exception appears in the log.
    mission->question.SetException(std::make_exception_ptr(std::runtime_error("dialog gone")));
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "dialog gone"));
    EXPECT_TRUE(window->IsOpenedSelf());
    EXPECT_EQ(mission->exits, 0);
    CloseByCloseButton();
    EXPECT_EQ(HeldPauses(), 0) << "closing the reopened window gives back the pause the question held";
}

TEST_F(GameSettingsWindowTest, TheFirstStoryMissionCannotBeLeftFromTheWindow) {
    EXPECT_TRUE(Find("Canvas/Window/ExitBlock")->activeSelf()) << "another mission's level";
    // Level_02 has index 1, the same as the mission's _levelIndex. The window is built again so
    // that it starts up with the changed level.
    progress->LevelID = "Level_02";
    Build();
    EXPECT_FALSE(Find("Canvas/Window/ExitBlock")->activeSelf()) << "the first story mission's level";
}

// The advert cover: a fade in cut short by a fade out ends at 0, not at the cover's level.
TEST(AdsFaderTest, ShowsAndHidesWithAFadeThatTheNextOneReplaces) {
    Halvo::Testing::Scenario scenario;
    Game::Presentation::RegisterTypes();
    auto read = Engine::Template::Read(
        R"({"objects": [{"name": "Fader", "components": [
                {"type": "AdsFader", "fields": {"_image": {"ref": 2}, "_text": {"ref": 3}, "_duration": 0.4}}],
            "children": [{"name": "Cover", "components": [{"type": "Image", "id": 2, "fields": {"color": [0, 0, 0, 0]}}]},
                         {"name": "Text", "components": [{"type": "Text", "id": 3}]}]}]})",
        "Fader.prefab.json");
    ASSERT_TRUE(read.Ok()) << read.message();
    auto proto = std::move(read).value();
    auto* fader = Engine::Object::Instantiate(proto.get())->GetComponent<UI::GameElements::AdsFader>();
    auto* cover = fader->transform().Find("Cover")->sceneObject().GetComponent<Engine::UI::Image>();
    auto* text = fader->transform().Find("Text");

    fader->SetVisible(true);
    EXPECT_TRUE(text->sceneObject().activeSelf());
    // One tick of 0.1 s is a quarter of the 0.4 s fade. The bounds ask only for a value strictly
    // between start and end, whatever the easing.
    scenario.Tick(0.1, 1);
    const float halfway = cover->color().a;
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 0.5f);

    fader->SetVisible(false);
    // The text switches at once, while the cover still has its fade to run.
    EXPECT_FALSE(text->sceneObject().activeSelf());
    // Ten ticks make 1.0 s, well past 0.4 s. A fade in that was still alive would have had time to
    // bring the alpha back up to 0.5.
    scenario.Tick(0.1, 10);
    EXPECT_FLOAT_EQ(cover->color().a, 0.0f);

    fader->SetVisible(true);
    scenario.Tick(0.1, 10);
    // The image starts with alpha 0 in the JSON, so the level of 0.5 comes from the fader and not
    // from the image's own colour.
    EXPECT_FLOAT_EQ(cover->color().a, 0.5f);
}

} // namespace
