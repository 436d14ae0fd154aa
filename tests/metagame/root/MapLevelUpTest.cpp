/*
 * Drives player level-ups on a started map and checks the level, the experience left over, the
 * emeralds granted, the experience bar and the reward window. Tests either call the root's
 * experience refresh directly, to see exactly one step, or mark the experience entry as modified
 * and tick, to go through the inventory's queue. Open must run first, because the helpers work on
 * the pointers it fills. The window has its own timing: during the start steps it waits for its
 * turn, and afterwards it opens two seconds after the level-up.
 */
#include "tests/metagame/root/MapSceneTestSupport.h"

#include "data/inventory/Inventory.h"
#include "data/models/CurrencyType.h"
#include "data/models/IncrementCounterInfo.h"
#include "data/tables/GameItem.h"
#include "data/tables/MetagameData.h"
#include "data/tables/MetagameDataUtils.h"
#include "metagame/core/StartStepsController.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"
#include "ui/metagame/PlayerLevelRewardWindow.h"
#include "ui/metagame/RefreshSliderInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Metagame::CurrencyType;
using Metagame::StartStepState;
using Metagame::MetagameTablesData::ItemType;
using Metagame::MetagameTablesData::MetagameDataUtils;
using Reason = Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason;

// The sample map over the packed tables (levels 1 to 10 of 11 rows, "MaxPlayerLevel" 10; row 2 grants 5
// emeralds, row 3 10, row 10 20), with a level-up window showing the old and new level and the experience bar
// recorded.
class MapLevelUpTest : public MetagameRootTesting::MapSceneFixture {
protected:
    // The started map; `chain`: the start steps run (past the level-up step once they end).
    Metagame::MetagameController& Open(bool chain) {
        data = &Player({"01_001_Mission"});
        SetLanguage("English");
        // A loading window may already exist, and a second one is not created.
        if (!Data::LoadingWindow::instance())
            LoadingWindow();
        Metagame::MetagameController& map = Scene();
        window = Engine::SceneObject::Create("LevelUp")->AddComponent<LevelUpWindow>();
        prevLevel = Engine::SceneObject::Create("Prev")->AddComponent<Engine::UI::Text>();
        newLevel = Engine::SceneObject::Create("Level")->AddComponent<Engine::UI::Text>();
        window->SetViews(prevLevel, newLevel, nullptr, nullptr);
        // The window and the refresher are attached before the start steps can run, so a level-up
        // handled in the chain already finds its window.
        ui->SetPlayerLevelRewardWindow(window);
        ui->RegisterEntityRefresher(UI::Metagame::OperationType::Register,
                                    MetagameDataUtils::GetEntityTypeByItemType(ItemType::CurrencyPlayerExperience),
                                    [this](const std::shared_ptr<Metagame::BaseRefreshInfo>& info) {
                                        // Pushes that carry another kind of info are ignored, so
                                        // the bar keeps the last slider record and is not cleared
                                        // by them.
                                        if (auto slider =
                                                std::dynamic_pointer_cast<UI::Metagame::RefreshSliderInfo>(info))
                                            bar = slider;
                                    });
        scenario.Tick();
        if (chain)
            map.MapStart();
        // Gives the chain five frames to get past the level-up step; without the chain these
        // frames simply pass.
        scenario.Tick(Halvo::Testing::FrameTime, 5);
        root = &map;
        inventory = data->GetInventory();
        return map;
    }
    Metagame::MetagameTablesData::InventoryItems::InventoryItem& Entry(CurrencyType type) {
        auto* entry = inventory->GetItemByCurrencyType(type);
        EXPECT_NE(entry, nullptr);
        return *entry;
    }
    std::int32_t Held(CurrencyType type) { return Entry(type).Count(); }
    // Sets an absolute amount by adding the difference: with 310 held, Hold(type, 120) adds -190.
    // Anything left over from an earlier step is therefore replaced, not added to.
    void Hold(CurrencyType type, std::int32_t count) { Entry(type).Add(count - Held(type)); }
    // The inventory's refresh of the experience entry, as its drain calls it.
    void RefreshExperience() {
        auto& entry = Entry(CurrencyType::PlayerExperience);
        root->RefreshPlayerExperience(&entry, data->GetMetagameData()->GetGameItem(entry.ID()));
    }
    // A real-time pause in exact steps.
    void Wait(double seconds) { scenario.Tick(0.25, static_cast<int>(seconds / 0.25)); }
    bool WindowShows() const { return window->IsOpenedSelf(); }

    using LevelUpWindow = UI::Metagame::Windows::MainWindow::PlayerLevelRewardWindow;
    // These pointers stay null until Open has run, and they are borrowed from the player data and
    // the scene.
    Data::GlobalData* data = nullptr;
    Metagame::MetagameController* root = nullptr;
    Metagame::Inventory::Inventory* inventory = nullptr;
    LevelUpWindow* window = nullptr;
    Engine::UI::Text* prevLevel = nullptr;
    Engine::UI::Text* newLevel = nullptr;
    std::shared_ptr<UI::Metagame::RefreshSliderInfo> bar;
};

// A refresh takes the requirement of the current level from the experience, raises the level once
// and grants the emeralds of the row reached. Whatever is left stays in the entry for a later
// refresh.
TEST_F(MapLevelUpTest, OneRefreshAppliesAtMostOneLevelUpWithTheNextRowsEmeraldsAndTheBarFollows) {
    struct Case {
        const char* name;
        std::int32_t level;
        std::int32_t experience;
        std::int32_t levelAfter;
        std::int32_t experienceAfter;
        std::int32_t emeraldsGained;
        float barMax;
        bool maxValue;
    };
    // With 510 at level 2 the requirement is 200, so 310 stays and row 3 grants 10. That 310 would
    // also pay the 300 of level 3, yet the level stops at 3. From level 9, 1400 leaves 80, so 1320
    // was taken. At level 10 and above nothing is taken and the bar's maximum stays at 1550.
    const Case cases[] = {
        {"below the requirement", 1, 119, 1, 119, 0, 120.0f, false},
        {"exactly the requirement", 1, 120, 2, 0, 5, 200.0f, false},
        {"worth two levels: one now", 2, 510, 3, 310, 10, 300.0f, false},
        {"into the last level", 9, 1400, 10, 80, 20, 1550.0f, true},
        {"at the last level: kept, nothing granted", 10, 5000, 10, 5000, 0, 1550.0f, true},
        {"past the cap (a level the table still has a row for)", 11, 5000, 11, 5000, 0, 1550.0f, true},
    };
    Open(true);
    // Without a row for level 11 the last case would test a missing row and not the cap.
    ASSERT_GT(data->GetMetagameData()->PlayerLevels.size(), 10u) << "the sample keeps a row past the cap";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the open-window state left by the previous case; otherwise a case without a
        // level-up would still report the window as open.
        root->LevelUpWindowClose();
        Hold(CurrencyType::PlayerLevel, c.level);
        Hold(CurrencyType::PlayerExperience, c.experience);
        // Emeralds pile up from case to case, so only the gain is compared, not the total.
        const std::int32_t emeralds = Held(CurrencyType::Emerald);
        // Dropping the old record means a bar found after the refresh was pushed by this very
        // call.
        bar.reset();
        RefreshExperience();
        EXPECT_EQ(Held(CurrencyType::PlayerLevel), c.levelAfter);
        EXPECT_EQ(Held(CurrencyType::PlayerExperience), c.experienceAfter);
        EXPECT_EQ(Held(CurrencyType::Emerald), emeralds + c.emeraldsGained);
        const bool levelledUp = c.levelAfter != c.level;
        EXPECT_EQ(root->levelUpWindowOpened(), levelledUp);
        ASSERT_NE(bar, nullptr) << "the bar is pushed on every call";
        EXPECT_EQ(bar->ItemID, Entry(CurrencyType::PlayerExperience).ID());
        EXPECT_EQ(bar->Value, static_cast<float>(c.experienceAfter));
        EXPECT_EQ(bar->ValueMax, c.barMax);
        EXPECT_EQ(bar->LevelChange, levelledUp);
        EXPECT_EQ(bar->MaxValue, c.maxValue);
        // After a level-up the window is open, so the result is false whether or not experience is
        // left over.
        EXPECT_EQ(root->CheckLevelUpFinished(), !levelledUp) << "kept experience at the top is no pending level-up";
    }
}

TEST_F(MapLevelUpTest, ALevelUpPendingOrAWindowStillOpenKeepsTheDialogWaiting) {
    Open(true);
    Hold(CurrencyType::PlayerLevel, 1);
    // 320 is exactly 120 for level 1 plus 200 for level 2, so two refreshes use it up.
    Hold(CurrencyType::PlayerExperience, 320);
    RefreshExperience();
    ASSERT_EQ(Held(CurrencyType::PlayerLevel), 2);
    // With the window closed, the 200 experience still held is the only thing that can keep the
    // check false.
    root->LevelUpWindowClose();
    EXPECT_FALSE(root->CheckLevelUpFinished()) << "200 more is the next level's requirement";
    RefreshExperience();
    EXPECT_EQ(Held(CurrencyType::PlayerLevel), 3);
    EXPECT_EQ(Held(CurrencyType::PlayerExperience), 0);
    EXPECT_FALSE(root->CheckLevelUpFinished()) << "the window is open";
    root->LevelUpWindowClose();
    EXPECT_TRUE(root->CheckLevelUpFinished());
}

TEST_F(MapLevelUpTest, SurplusExperienceLevelsUpAgainOnTheNextDrainAndOneWindowWaitsForBoth) {
    Open(true);
    // The chain has to be past this step, or the window would wait for its turn and not for the
    // two-second delay.
    ASSERT_TRUE(root->IsGameLoadingStateFinish(StartStepState::PlayerLevelUp));
    Hold(CurrencyType::PlayerLevel, 1);
    Hold(CurrencyType::PlayerExperience, 320);
    const std::int32_t emeralds = Held(CurrencyType::Emerald);
    // Marked only once: the second level-up has to come from the leftover experience being queued
    // again, not from another call here.
    inventory->SetModified(&Entry(CurrencyType::PlayerExperience), false);
    scenario.Tick(Halvo::Testing::FrameTime, 3);
    EXPECT_EQ(Held(CurrencyType::PlayerLevel), 3);
    EXPECT_EQ(Held(CurrencyType::PlayerExperience), 0);
    EXPECT_EQ(Held(CurrencyType::Emerald), emeralds + 5 + 10);
    Wait(2.0);
    ASSERT_TRUE(WindowShows());
    // The first level-up has no window of its own; the one that opens shows the final level.
    EXPECT_EQ(newLevel->text(), "3");
    EXPECT_FALSE(root->CheckLevelUpFinished());
    root->LevelUpWindowClose();
    EXPECT_TRUE(root->CheckLevelUpFinished());
}

TEST_F(MapLevelUpTest, TheLevelLandsOnOldPlusOneWhenAHookMovedItMeanwhile) {
    Open(true);
    Hold(CurrencyType::PlayerLevel, 1);
    Hold(CurrencyType::PlayerExperience, 150);
    auto& level = Entry(CurrencyType::PlayerLevel);
    // The hook runs while the experience is being removed and lowers the level from 1 to 0. The
    // refresh must then add 2 - 0 = 2 to land on level 2, where adding a plain 1 would leave it at
    // 1. The returned handle is kept so that the hook stays registered during the refresh.
    const auto hook = inventory->RegisterPreOperationActionByItemTypeScoped(
        Metagame::Inventory::InventoryOperationType::Remove, ItemType::CurrencyPlayerExperience,
        Metagame::Inventory::Inventory::CounterAction([&level](const Metagame::BaseCounterInfo&) { level.Add(-1); }));
    RefreshExperience();
    EXPECT_EQ(Held(CurrencyType::PlayerLevel), 2) << "the difference is added, not one";
    EXPECT_EQ(Held(CurrencyType::PlayerExperience), 30);
}

TEST_F(MapLevelUpTest, BeforeTheChainReachesItsStepTheLevelUpWaitsThereAndLaterOnesOpenTwoSecondsAfter) {
    Open(false);
    Hold(CurrencyType::PlayerLevel, 1);
    Hold(CurrencyType::PlayerExperience, 130);
    inventory->SetModified(&Entry(CurrencyType::PlayerExperience), false);
    // Far longer than the usual two seconds, so a closed window here cannot be explained by the
    // delay alone.
    Wait(10.0);
    ASSERT_EQ(Held(CurrencyType::PlayerLevel), 2);
    EXPECT_FALSE(WindowShows()) << "queued as the level-up start step";
    root->MapStart();
    scenario.Tick(Halvo::Testing::FrameTime, 3);
    ASSERT_TRUE(WindowShows()) << "its turn in the chain opens it at once";
    EXPECT_EQ(prevLevel->text(), "1");
    EXPECT_EQ(newLevel->text(), "2");
    // The view and the root's own state are closed separately. The checks below need both: a
    // hidden window to start from and a finished start step.
    window->Close();
    root->LevelUpWindowClose();
    Wait(1.0);
    EXPECT_TRUE(root->IsGameLoadingStateFinish(StartStepState::PlayerLevelUp));

    // The 10 left from 130 - 120 is replaced by 200, exactly the requirement of level 2.
    Hold(CurrencyType::PlayerExperience, 200);
    inventory->SetModified(&Entry(CurrencyType::PlayerExperience), false);
    // One step applies the level-up, and the delay is measured from there: 1.75 seconds later the
    // window is still closed, and the next quarter second completes the two.
    scenario.Tick(0.25, 1);
    ASSERT_EQ(Held(CurrencyType::PlayerLevel), 3);
    Wait(1.75);
    EXPECT_FALSE(WindowShows());
    Wait(0.25);
    EXPECT_TRUE(WindowShows());
    EXPECT_EQ(newLevel->text(), "3");
}

} // namespace
