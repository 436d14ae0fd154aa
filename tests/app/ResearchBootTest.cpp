/*
 * Takes one timed research through three runs of the game: the first writes the save, the second
 * buys the research, and the third finishes and collects it. FirstRun prepares that save, and
 * OpenMap starts each later run and looks up the fixture's pointers again. Record keeps the latest
 * row the map's UI sends for the research, and the test acts through the action in that row. The
 * clock is moved by hand, so the two hours pass in two steps with a restart between them.
 */
#include "tests/app/GameBoot.h"

#include "core/time/GameDateTime.h"
#include "data/inventory/Inventory.h"
#include "data/models/GameProgressModel.h"
#include "data/models/ResearchModel.h"
#include "data/root/GlobalData.h"
#include "data/views/BattleMissionInfo.h"
#include "data/views/ResearchItemInfo.h"
#include "data/views/RewardInfo.h"
#include "metagame/root/MetagameController.h"
#include "platform/engine/Object.h"
#include "platform/engine/Preferences.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/TimeSpan.h"
#include "ui/map/MissionButton.h"
#include "ui/map/StorylineUIController.h"
#include "ui/metagame/MetaGameUIController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Halvo::Core::TimeUtils::GameDateTime;
using Metagame::Laboratory::ResearchItemState;
using Reason = Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason;

constexpr const char* GoldResearch = "Research_Gold";

// The packed game on the map for a returning player with the first three story missions finished, who holds the
// gold research's price (500 gold and 5 scrolls, two hours).
class ResearchBootTest : public AppTesting::GameBoot {
protected:
    void FirstRun() {
        Engine::Preferences::SetInt("IntroShowed", 1);
        ASSERT_EQ(Boot(), "Scenes/Levels/Level_01_001") << Errors();
        Data::GlobalData* first = Data::GlobalData::instance();
        for (const char* id : {"01_001_Mission", "01_002_Mission", "01_003_Mission"})
            first->GetGameProgress()->AddFinishedMission(id);
        // Added to whatever the player already holds, so the test compares later counts with a
        // starting count and not with fixed totals.
        first->GetInventory()->AddItem("Currency_Gold", 1000, Reason::TakeOnStart);
        first->GetInventory()->AddItem("Currency_Scrolls", 10, Reason::TakeOnStart);
        // The missions and currencies reach the map's run only through the save, because OpenMap
        // begins with a new run.
        first->SaveGame();
    }
    // A new run back on the map, with the gold research's record shown on the map's UI.
    void OpenMap() {
        NewRun();
        ASSERT_EQ(Boot(), "Scenes/Map") << Errors();
        // The map's run from here: a later start-up's package loading is the boot suite's concern.
        quiet.Clear();
        data = Data::GlobalData::instance();
        ASSERT_NE(data, nullptr);
        // The wait also fills `storyline`, which NextStoryGold uses, and ends only once it has a
        // current mission.
        ASSERT_TRUE(PlayUntil([this] {
            storyline = Engine::Object::FindObjectOfType<UI::Map::StorylineUIController>();
            return storyline && storyline->currentMission();
        })) << Errors();
        root = Engine::Object::FindObjectOfType<Metagame::MetagameController>();
        auto* ui = Engine::Object::FindObjectOfType<UI::Metagame::MetaGameUIController>();
        ASSERT_NE(root, nullptr);
        ASSERT_NE(ui, nullptr);
        // A row left from the run before would end the wait below at once, so it is dropped before
        // the new run's rows can come.
        shown.reset();
        subscription = ui->RegisterEntityRefresher(Metagame::EntityType::ResearchItem, this, &ResearchBootTest::Record);
        data->GetInventory()->SetModified(GoldResearch, false);
        ASSERT_TRUE(PlayUntil([this] { return shown.has_value(); })) << Errors();
    }
    // Keeps a copy, so `shown` changes only when another row arrives: after an action or a clock
    // change the test has to wait for the new state.
    void Record(const Metagame::ResearchItemInfo& info) {
        if (info.GetID() == GoldResearch)
            shown = info;
    }
    std::int32_t Count(const char* id) const { return data->GetInventory()->GetItem(id)->Count(); }
    // Without reward info this reports a failure and returns -1, which matches no expected amount.
    // The current mission itself must already be there.
    std::int32_t NextStoryGold() const {
        const auto& info = storyline->currentMission()->battleMissionInfo();
        EXPECT_TRUE(info && info->RewardInfo);
        return info && info->RewardInfo ? info->RewardInfo->TotalGold() : -1;
    }

    Data::GlobalData* data = nullptr;
    Metagame::MetagameController* root = nullptr;
    UI::Map::StorylineUIController* storyline = nullptr;
    std::optional<Metagame::ResearchItemInfo> shown;
    // Declared after `shown`, so it is destroyed first and its callback can't outlive the row it
    // writes to.
    Runtime::ScopedSubscription subscription;
};

TEST_F(ResearchBootTest, TheGoldResearchRunsAcrossARestartAndItsCollectionRaisesTheStoryGold) {
    ASSERT_NO_FATAL_FAILURE(FirstRun());
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    ASSERT_EQ(Runtime::EnumName(shown->State), Runtime::EnumName(ResearchItemState::Unlock));
    const std::int32_t gold = Count("Currency_Gold");
    const std::int32_t scrolls = Count("Currency_Scrolls");
    EXPECT_EQ(NextStoryGold(), 180) << "the fourth mission's plain gold";

    // The same call serves both ends of the research: on an Unlock row it starts it and takes the
    // price, on a Complete row it collects the result.
    shown->UseItemAction();
    Metagame::Laboratory::ResearchModel* research = data->GetResearchModel();
    EXPECT_EQ(research->ResearchID, GoldResearch);
    const Runtime::DateTime ends = research->ResearchTime();
    // No frame is played between the action and this check, so the end can be compared exactly.
    EXPECT_EQ(ends, GameDateTime::Now() + Runtime::TimeSpan::FromHours(2));
    EXPECT_EQ(Count("Currency_Gold"), gold - 500);
    EXPECT_EQ(Count("Currency_Scrolls"), scrolls - 5);
    ASSERT_TRUE(PlayUntil([this] { return shown->State == ResearchItemState::Researching; })) << Errors();
    data->SaveGame();

    // A restart half-way keeps it running to the same end.
    scenario.Advance(Runtime::TimeSpan::FromHours(1));
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    // The model belongs to the new run's data, so the pointer from before the restart is replaced.
    research = data->GetResearchModel();
    EXPECT_EQ(research->ResearchID, GoldResearch);
    // The end is a fixed moment: bought at 12:00 and reopened at 13:00, it is still 14:00 and not
    // 15:00.
    EXPECT_EQ(research->ResearchTime(), ends);
    EXPECT_EQ(Runtime::EnumName(shown->State), Runtime::EnumName(ResearchItemState::Researching));
    EXPECT_EQ(shown->CompleteResearchTime, ends);
    EXPECT_EQ(Count("Currency_Gold"), gold - 500) << "charged once";

    // Once the clock passes its end, the map's wait shows it complete.
    scenario.Advance(Runtime::TimeSpan::FromHours(1));
    ASSERT_TRUE(PlayUntil([this] { return shown->State == ResearchItemState::Complete; })) << Errors();

    shown->UseItemAction();
    EXPECT_FLOAT_EQ(research->GoldModifier, 1.1f);
    EXPECT_TRUE(research->ResearchID.empty());
    EXPECT_EQ(Count(GoldResearch), 1);
    // The missions are refreshed after the collection so that their reward is worked out with the
    // new modifier: 180 * 1.1 = 198.
    root->RefreshStorylineMissions();
    ASSERT_TRUE(PlayUntil([this] { return storyline->currentMission() != nullptr; })) << Errors();
    EXPECT_EQ(NextStoryGold(), 198) << "180 raised by a tenth";
    // OpenMap clears the log, so this counts only what came after the last boot.
    EXPECT_EQ(quiet.Count(Runtime::LogLevel::Error) + quiet.Count(Runtime::LogLevel::Exception), 0u) << Errors();
}

} // namespace
