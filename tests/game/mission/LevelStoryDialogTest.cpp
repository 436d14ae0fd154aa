/*
 * Plays a whole story dialog in the level template, from the packaged script to the closing of the
 * window. The setup points the process at the built packages and installs the asset resolver
 * before the level is loaded. GUIController starts the dialog with callbacks that write and read
 * story values and report the end; the test then taps, picks a choice and lets the animation
 * settle after each step. A log capture runs along to show that the dialog raised no complaint.
 */
#include "game/Registration.h"
#include "game/presentation/GUIController.h"
#include "game/presentation/Registration.h"
#include "game/presentation/StoryDialog.h"
#include "tests/common/BuildPaths.h"
#include "tests/common/Scenario.h"
#include "tests/game/mission/LevelTemplateScene.h"

#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/PackagedContent.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Text.h"
#include "services/bundles/AssetBundleUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace Game {
namespace {

// The level template's HUD plays the first mission's script from the built "story_dialogs" package with the
// sample heroes: both sides filled, the choice made, the value set and read back, the window closed at the end.
TEST(LevelStoryDialogTest, TheTemplatesDialogPlaysTheFirstStoryWithTheSampleHeroes) {
    Halvo::Testing::Scenario scenario;
    Mission::RegisterTypes();
    Presentation::RegisterTypes();
    Engine::Application::SetStreamingAssetsPath(BuildPaths::StreamingDir);
    // Loaded bundles and the path resolver outlive a single test, so both are reset to make the
    // stories come from the streaming path set above.
    Engine::AssetBundle::UnloadAllAssetBundles(true);
    AssetBundles::AssetBundleUtils::SetPathResolver(nullptr);
    Engine::PackagedContent::InstallAssetResolver();
    // Created before the level is loaded, so messages from loading and waking are captured as
    // well.
    const Runtime::LogCapture log;
    Engine::SceneObject* parent = Testing::LoadLevelTemplate();
    ASSERT_FALSE(HasFailure());
    parent->SetActive(true);
    scenario.Tick();

    auto* gui = parent->GetComponentInChildren<UI::GUIController>(true);
    auto* dialog = parent->GetComponentInChildren<UI::StoryDialog::StoryDialog>(true);
    ASSERT_NE(gui, nullptr);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->IsOpened()) << "closed until a story starts";
    Engine::AssetBundle* stories = AssetBundles::AssetBundleUtils::GetStoryDialogAssetBundle();
    ASSERT_NE(stories, nullptr);
    auto* story = stories->LoadAsset<Engine::TextAsset>("story_dialogs/dialog_01_001_mission_before");
    ASSERT_NE(story, nullptr);

    std::map<std::string, std::int32_t> values;
    int finished = 0;
    // The reading callback tests contains first, because values[name] alone would add a zero entry
    // for an unknown name and upset the exact comparison of the map below.
    gui->InitStoryDialog(
        story, [&](const std::string& name, std::int32_t value) { values[name] = value; },
        [&](const std::string& name) { return values.contains(name) ? values[name] : 0; }, [&] { ++finished; },
        nullptr);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0) << "the battle pauses around the dialog";
    // Waits until the dialog stops animating, then runs ten more ticks of 0.05 s, half a second in
    // all. The assertion inside ends only this lambda, not the test.
    auto settle = [&] {
        ASSERT_TRUE(scenario.DrainUntil([&] { return !dialog->dialogAnimating(); }));
        scenario.Tick(0.05, 10);
    };
    settle();
    ASSERT_NE(dialog->leftHero(), nullptr);
    ASSERT_NE(dialog->rightHero(), nullptr);
    EXPECT_EQ(dialog->leftHero()->heroName(), "Алёша");
    EXPECT_EQ(dialog->rightHero()->heroName(), "Добрыня");
    EXPECT_EQ(dialog->leftHero()->lastEmotion(), UI::StoryDialog::EmotionType::Surprised);

    // Tap to the choice, take the second ("wait for Ilya"), then tap to the end.
    auto* choices = parent->transform().Find("HUD/StoryDialog/Center/History/Choices");
    ASSERT_NE(choices, nullptr);
    // Choices appear as children of this node, so the loop taps until there are some. The limit of
    // 10 ends it if they never come, and the count check after it then fails.
    for (int taps = 0; taps < 10 && choices->childCount() == 0; ++taps) {
        dialog->OnTap();
        settle();
    }
    ASSERT_EQ(choices->childCount(), 2);
    // Indexes start at 0, so 1 is the second of the two choices.
    dialog->OnChoice(1);
    settle();
    // Comparing the whole map shows that the choice set this value and that nothing else was
    // written.
    EXPECT_EQ(values, (std::map<std::string, std::int32_t>{{"mission_01_001_waited_for_ilya", 1}}));
    for (int taps = 0; taps < 10 && finished == 0; ++taps) {
        if (dialog->rightHero()) {
            EXPECT_NE(dialog->rightSideHeroName(), "") << "a right hero always stands there";
        }
        dialog->OnTap();
        settle();
    }
    // The end must be reported once, although the loop would also stop at a higher count.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(dialog->HasDialog());
    EXPECT_FALSE(dialog->IsOpened());
    // The time scale that went to 0 at the start has to be back at 1, or the battle would stay
    // frozen after the dialog.
    EXPECT_EQ(Engine::Time::timeScale(), 1.0);
    // The mission controller of the template complains of the missing loading scene; the dialog of nothing.
    EXPECT_FALSE(log.Contains(Runtime::LogLevel::Error, "StoryDialog"));
    EXPECT_FALSE(log.Contains(Runtime::LogLevel::Warning, "StoryDialog"));
}

} // namespace
} // namespace Game
