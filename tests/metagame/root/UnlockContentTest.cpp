/*
 * Checks how the map root turns the story unlock table and the player's progress into unlock
 * records for the views, and in which frames it does so. Map fills the table, registers recording
 * refreshers and builds the root; the evaluation itself happens in a later tick. After the first
 * one, another needs a change of the progress, such as a finished mission, seen content or a new
 * Init. The recorded list grows through a test, so two rows evaluated twice give four entries.
 */
#include "tests/metagame/root/MapRootTestSupport.h"

#include "data/tables/MetagameData.h"
#include "data/views/UnlockContentInfo.h"
#include "ui/metagame/MetaGameUIController.h"
#include "ui/metagame/OperationType.h"
#include "ui/metagame/SwitchCurrencyInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Metagame::EntityType;
using Metagame::UnlockContentInfo;
using Metagame::MetagameTablesData::StorylineUnlockContentData;
using MetagameRootTesting::MapRootFixture;

// An empty mission ID makes a row that is open from the first evaluation; the description serves
// to tell two rows of one type apart.
StorylineUnlockContentData Row(EntityType type, std::string missionID, std::string description = "") {
    StorylineUnlockContentData row;
    row.SetEntityType(type);
    row.SetStoryMissionID(std::move(missionID));
    row.SetDescription(std::move(description));
    return row;
}

// The map root over a UI controller whose views record the unlock states pushed to them.
class UnlockContentTest : public MapRootFixture {
protected:
    Metagame::MetagameController& Map(const std::vector<StorylineUnlockContentData>& rows) {
        data = &Player({});
        data->GetMetagameData()->StorylineUnlocks = rows;
        ui = Engine::SceneObject::Create("MapCanvas")->AddComponent<UI::Metagame::MetaGameUIController>();
        // Just these two types are recorded; a row of another type would not reach the list.
        for (const auto type : {EntityType::RaidsUnlock, EntityType::QuestUnlock})
            ui->RegisterEntityRefresher(UI::Metagame::OperationType::Register, type,
                                        [this](const std::shared_ptr<Metagame::BaseRefreshInfo>& info) {
                                            // The record is copied, so a later change to the
                                            // shared object cannot alter what was recorded.
                                            // Records of another type fail the cast and are
                                            // skipped.
                                            if (const auto* unlock = dynamic_cast<const UnlockContentInfo*>(info.get()))
                                                pushed.push_back(*unlock);
                                        });
        auto& root = MapRoot();
        // The controller has to be set before the first tick, because the first evaluation already
        // pushes through it.
        root.SetMetagameUIController(ui);
        return root;
    }

    // Null until Map has run, as is the UI controller, so a test calls Map before using either.
    Data::GlobalData* data = nullptr;
    UI::Metagame::MetaGameUIController* ui = nullptr;
    std::vector<UnlockContentInfo> pushed;
};

TEST_F(UnlockContentTest, AnEmptyMissionIdUnlocksAtTheFirstEvaluationAndAFinishedOneTheFrameAfter) {
    auto& root = Map({Row(EntityType::RaidsUnlock, ""), Row(EntityType::QuestUnlock, "mission_2")});
    scenario.Tick();
    ASSERT_EQ(pushed.size(), 2u) << "the start marks the progress changed";
    EXPECT_EQ(pushed[0].EntityType, EntityType::RaidsUnlock);
    EXPECT_TRUE(pushed[0].Unlock);
    EXPECT_EQ(pushed[1].EntityType, EntityType::QuestUnlock);
    EXPECT_FALSE(pushed[1].Unlock);
    EXPECT_TRUE(root.raidControllerUnlocked());
    EXPECT_FALSE(root.questControllerUnlocked());

    data->GetGameProgress()->AddFinishedMission("mission_2");
    scenario.Tick();
    // One finished mission makes both rows go out again, 2 + 2 = 4, so the new quest record is at
    // index 3.
    ASSERT_EQ(pushed.size(), 4u);
    EXPECT_TRUE(pushed[3].Unlock);
    EXPECT_TRUE(root.questControllerUnlocked());
}

TEST_F(UnlockContentTest, NothingIsEvaluatedWhileTheProgressIsUnchanged) {
    Map({Row(EntityType::RaidsUnlock, "")});
    scenario.Tick();
    ASSERT_EQ(pushed.size(), 1u);
    // Five more frames without a change of progress must add nothing to the one record.
    scenario.Tick(Halvo::Testing::FrameTime, 5);
    EXPECT_EQ(pushed.size(), 1u);
}

TEST_F(UnlockContentTest, TwoRowsOfOneTypeArePushedInTableOrderAndTheLastDecides) {
    struct Case {
        const char* name;
        const char* first;
        const char* last;
        bool unlocked;
    };
    const std::vector<Case> cases = {
        {"unlocked, then locked", "", "mission_9", false},
        {"locked, then unlocked", "mission_9", "", true},
    };
    // The table starts empty and the first tick uses up the start's evaluation, so the records in
    // the loop come from the rows of the current case.
    auto& root = Map({});
    scenario.Tick();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        pushed.clear();
        data->GetMetagameData()->StorylineUnlocks = {Row(EntityType::RaidsUnlock, test.first, "first"),
                                                     Row(EntityType::RaidsUnlock, test.last, "last")};
        // Replacing the rows does not start an evaluation. Init marks the progress as changed, so
        // the next tick reads the new table.
        data->GetGameProgress()->Init();
        scenario.Tick();
        ASSERT_EQ(pushed.size(), 2u);
        EXPECT_EQ(pushed[0].Description, "first");
        EXPECT_EQ(pushed[1].Description, "last");
        // The flag is overwritten row by row: with "" and then "mission_9" it goes from true to
        // false, since that mission is not finished.
        EXPECT_EQ(root.raidControllerUnlocked(), test.unlocked);
    }
}

TEST_F(UnlockContentTest, ASeenEntityIsPushedAsSeen) {
    Map({Row(EntityType::RaidsUnlock, ""), Row(EntityType::QuestUnlock, "")});
    // Set before the first tick, so the first evaluation already sees it. The raid row stays
    // unseen, which shows that the mark belongs to one type.
    data->GetGameProgress()->AddHaveSeenContent(EntityType::QuestUnlock);
    scenario.Tick();
    ASSERT_EQ(pushed.size(), 2u);
    EXPECT_FALSE(pushed[0].Seen);
    EXPECT_TRUE(pushed[1].Seen);
}

TEST_F(UnlockContentTest, MarkingContentSeenReevaluatesTheUnlocksInTheNextFrame) {
    auto& root = Map({Row(EntityType::RaidsUnlock, "")});
    scenario.Tick();
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_FALSE(pushed[0].Seen);
    root.CheckHaveSeenContent(EntityType::RaidsUnlock);
    scenario.Tick();
    ASSERT_EQ(pushed.size(), 2u);
    EXPECT_TRUE(pushed[1].Seen);
}

TEST_F(UnlockContentTest, TheMapStartSwitchesTheCurrencySelectorToScrolls) {
    Map({});
    std::vector<EntityType> shown;
    // Registered before the first tick, or the push from the map start would be missed. The three
    // frames below show that it is not repeated.
    ui->RegisterEntityRefresher(UI::Metagame::OperationType::Register, EntityType::SwitchCurrency,
                                [&shown](const std::shared_ptr<Metagame::BaseRefreshInfo>& info) {
                                    if (const auto* s =
                                            dynamic_cast<const UI::Metagame::View::SwitchCurrencyInfo*>(info.get()))
                                        shown.push_back(s->CurrencyEntityType);
                                });
    scenario.Tick(Halvo::Testing::FrameTime, 3);
    EXPECT_EQ(shown, std::vector<EntityType>{EntityType::CurrencyScrolls}) << "once, from the map start";
}

} // namespace
