/*
 * Plays a level gain across two runs of the game: the first earns the experience and saves, the
 * second loads that save on the map. There the story dialog holds the level-up window back until
 * it is finished, and closing the window completes the matching start step. The save is what links
 * the runs, so everything set up in the first has to happen before SaveGame, and objects are
 * looked up again after the second boot.
 */
#include "tests/app/GameBoot.h"

#include "data/inventory/Inventory.h"
#include "data/models/CurrencyType.h"
#include "data/models/GameProgressModel.h"
#include "data/root/GlobalData.h"
#include "game/presentation/StoryDialog.h"
#include "game/tutorial/StartStepState.h"
#include "metagame/root/MetagameController.h"
#include "platform/engine/Object.h"
#include "platform/engine/Preferences.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/Text.h"
#include "tests/common/windows/WindowDriver.h"
#include "ui/metagame/PlayerLevelRewardWindow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Metagame::CurrencyType;
using UI::Metagame::Windows::MainWindow::PlayerLevelRewardWindow;

class MapLevelUpBootTest : public AppTesting::GameBoot {
protected:
    // The device language is shared by the whole process, so it is put back here; a destructor
    // also runs when an ASSERT leaves the test body early.
    ~MapLevelUpBootTest() override { Engine::Localization::LocalizationManager::SetDeviceLanguage(_deviceLanguage); }

private:
    // Read while the fixture is constructed, before the test body switches to Russian, so it holds
    // the value to restore.
    const std::string _deviceLanguage = Engine::Localization::LocalizationManager::DeviceLanguage();
};

// The first story mission won with experience worth the first level (120): back on the map its after-dialog plays
// first, then the level-up window shows the second row's 5 emeralds, already in the inventory.
TEST_F(MapLevelUpBootTest, BackFromAMissionWorthALevelTheStoryDialogShowsThenTheLevelUpWindowWithItsEmeralds) {
    Engine::Localization::LocalizationManager::SetDeviceLanguage("Russian");
    Engine::Preferences::SetInt("IntroShowed", 1);
    ASSERT_EQ(Boot(), "Scenes/Levels/Level_01_001") << Errors();
    Data::GlobalData* battle = Data::GlobalData::instance();
    ASSERT_NE(battle, nullptr);
    battle->GetGameProgress()->AddFinishedMission("01_001_Mission");
    Metagame::Inventory::Inventory* inventory = battle->GetInventory();
    ASSERT_EQ(inventory->GetCarrencyCount(CurrencyType::PlayerLevel, 0), 1);
    auto* experience = inventory->GetItemByCurrencyType(CurrencyType::PlayerExperience);
    ASSERT_NE(experience, nullptr);
    // AddItem takes a change, not a total: from 0 it adds 130, from 20 it adds 110, and either way
    // the count ends at 130. The first level costs 120, which is why 10 is left after the
    // level-up.
    inventory->AddItem(experience, 130 - experience->Count(),
                       Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason::EarnInMission);
    // Taken before the save as the baseline for the reward: if it is 7 here, the map has to show
    // 12.
    const std::int32_t emeralds = inventory->GetCarrencyCount(CurrencyType::Emerald, 0);
    battle->SaveGame();
    NewRun();
    ASSERT_EQ(Boot(), "Scenes/Map") << Errors();
    // The second start-up's package loading is the boot suite's concern.
    quiet.Clear();

    Data::GlobalData* data = Data::GlobalData::instance();
    // The pointer from the first run is replaced, because the checks below are about the inventory
    // loaded by the second.
    inventory = data->GetInventory();
    auto* dialog = Engine::Object::FindObjectOfType<UI::StoryDialog::StoryDialog>();
    auto* window = Engine::Object::FindObjectOfType<PlayerLevelRewardWindow>(true);
    auto* root = Engine::Object::FindObjectOfType<Metagame::MetagameController>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(PlayUntil([dialog] { return dialog->IsOpened() && dialog->HasDialog(); })) << Errors();
    // Level, experience and emeralds are checked while the dialog is still open, which shows that
    // the reward is granted without waiting for the window.
    EXPECT_EQ(inventory->GetCarrencyCount(CurrencyType::PlayerLevel, 0), 2);
    EXPECT_EQ(inventory->GetCarrencyCount(CurrencyType::PlayerExperience, 0), 10);
    EXPECT_EQ(inventory->GetCarrencyCount(CurrencyType::Emerald, 0), emeralds + 5);
    // The window gets many frames in which it could open, so its staying closed is down to the
    // dialog and not to a check made too early.
    scenario.Tick(0.05, 40);
    EXPECT_FALSE(window->IsOpened()) << "queued behind the dialog";

    dialog->FinishDialog();
    ASSERT_TRUE(PlayUntil([window] { return window->IsOpened(); })) << Errors();
    Halvo::Testing::WindowDriver windows(scenario);
    // A missing object or a missing text component gives "(none)", so a wrong path fails the
    // comparison with a readable value instead of dereferencing null.
    const auto shown = [&](const char* path) {
        Engine::SceneObject* object = windows.Find(window->sceneObject(), path);
        auto* text = object ? object->GetComponent<Engine::UI::Text>() : nullptr;
        return text ? text->text() : std::string("(none)");
    };
    // The expected text is built from the same translation the game holds, with the placeholder
    // "{0}" replaced by 5, so the test does not depend on the wording. A translation without the
    // placeholder is compared unchanged.
    EXPECT_EQ(shown("Panel/EmeraldsReward"), [] {
        std::string text = Engine::Localization::LocalizationManager::GetTranslation("LevelUp/EmeraldsReward");
        if (const auto at = text.find("{0}"); at != std::string::npos)
            text.replace(at, 3, "5");
        return text;
    }());
    // The start step stays unfinished while the window is open; only after the close click is it
    // polled until done.
    EXPECT_FALSE(root->IsGameLoadingStateFinish(Metagame::StartStepState::PlayerLevelUp));
    ASSERT_TRUE(windows.Click(*windows.Find(window->sceneObject(), "Panel/Close")));
    ASSERT_TRUE(PlayUntil([root] { return root->IsGameLoadingStateFinish(Metagame::StartStepState::PlayerLevelUp); }))
        << Errors();
    EXPECT_FALSE(root->levelUpWindowOpened());
    EXPECT_EQ(quiet.Count(Runtime::LogLevel::Error) + quiet.Count(Runtime::LogLevel::Exception), 0u) << Errors();
}

} // namespace
