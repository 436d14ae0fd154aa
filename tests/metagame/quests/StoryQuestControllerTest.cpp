/*
 * Checks how the story section gathers quests as storyline missions are finished, and when they
 * count progress. The section lives in the quests model and outlasts the controllers: each Visit
 * disposes the old controller and builds a new one over the same section, which adds newly met
 * rows and keeps the held ones. Progress arrives through the shared statistics object, so tests
 * raise counters there and read the quests by id.
 */
#include "metagame/quests/StoryQuestController.h"

#include "data/models/PeriodicalQuestsModel.h"
#include "data/models/QuestsModel.h"
#include "data/statistics/QuestStatistics.h"
#include "platform/engine/SceneObject.h"
#include "tests/common/SampleTables.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Metagame::Quests {
namespace {

using MetagameTablesData::Quests::QuestType;

// Adds nothing to Component; the controller just needs some component on the map as its host.
class MapHost final : public Engine::Component {};

// The sample story rows (requirements 0, 1, 4, 6, 7, 3, 12, 8, 4 in table order) over a player with four finished
// storyline missions; each Visit is one stay on the map.
class StoryQuestControllerTest : public testing::Test {
protected:
    StoryQuestControllerTest() {
        sample.Start();
        Finish(4);
        statistics.emplace(&quests, sample.inventory, *sample.tables, sample.progress);
    }
    // Disposes the controller while the statistics and the section it works with still exist.
    ~StoryQuestControllerTest() override { Leave(); }

    // Only adds, numbering on from the current size: 01_001_Mission, 01_002_Mission and so on. The
    // three-digit form holds for up to nine missions.
    void Finish(std::size_t missions) {
        auto& finished = sample.progress.StorylineFinishedMissions;
        while (finished.size() < missions)
            finished.push_back("01_00" + std::to_string(finished.size() + 1) + "_Mission");
    }
    // Leaves first, so two controllers never work on the section at once. Missions finished since
    // the last visit take effect here.
    void Visit() {
        Leave();
        controller = std::make_unique<StoryQuestController>(host, sample.tables.get(), &sample.inventory, nullptr,
                                                            &*statistics, Section(), &sample.progress);
    }
    // Does nothing without a controller, so the first Visit and the destructor can call it freely.
    void Leave() {
        if (controller)
            controller->Dispose();
        controller.reset();
    }
    PeriodicalQuestsModel* Section() { return quests.GetStoryQuestModel(); }
    std::vector<std::string> Held() {
        std::vector<std::string> ids;
        for (const auto& quest : Section()->BaseQuests)
            ids.push_back(quest->QuestID);
        return ids;
    }
    // The reference lasts only while that quest is held; a forced refresh replaces the objects, so
    // look the quest up again afterwards.
    PeriodicalQuestModel& Quest(const std::string& id) {
        for (const auto& quest : Section()->BaseQuests)
            if (quest->QuestID == id)
                return *quest;
        throw std::logic_error("not held: " + id);
    }

    Halvo::Testing::Scenario scenario;
    TablesTest::SampleInventory sample;
    QuestsModel quests;
    std::optional<QuestStatistics> statistics;
    Engine::Component* host = Engine::SceneObject::Create("map")->AddComponent<MapHost>();
    std::unique_ptr<StoryQuestController> controller;
};

// With four missions finished, rows 1, 2, 3, 6 and 9 qualify. At six, row 4 joins behind row 9
// rather than in its table place, and row 5, which needs seven, stays out.
TEST_F(StoryQuestControllerTest, RowsJoinOnceTheirMissionsAreFinishedAndStayInTheOrderTheyJoined) {
    Visit();
    EXPECT_EQ(Held(), (std::vector<std::string>{"Story_01", "Story_02", "Story_03", "Story_06", "Story_09"}))
        << "requirements 0 to 4 in table order";
    for (const auto& quest : Section()->BaseQuests)
        EXPECT_EQ(quest->Count, 0);
    EXPECT_EQ(Quest("Story_03").CompleteQuestParametr, "01_007_Mission");
    EXPECT_EQ(Quest("Story_03").CompleteCount, 1);

    Visit();
    EXPECT_EQ(Held().size(), 5u) << "nothing new: nothing joins twice";

    Quest("Story_02").Count = 1;
    Finish(6);
    Visit();
    EXPECT_EQ(Held(),
              (std::vector<std::string>{"Story_01", "Story_02", "Story_03", "Story_06", "Story_09", "Story_04"}))
        << "the newly met row is appended";
    EXPECT_EQ(Quest("Story_04").Count, 0);
    EXPECT_EQ(Quest("Story_02").Count, 1) << "held quests keep their progress";
}

TEST_F(StoryQuestControllerTest, ACompletedQuestKeepsItsPlaceAndStopsCountingFromTheNextVisit) {
    Visit();
    statistics->IncrementSimpleQuestCounter(QuestType::ChooseStoryDialog, 1);
    EXPECT_EQ(Quest("Story_02").Count, 1);
    // Set directly on the model, so the controller is not told and the next increment still
    // counts, taking the quest from 1 to 2.
    Quest("Story_02").Completed = true;
    statistics->IncrementSimpleQuestCounter(QuestType::ChooseStoryDialog, 1);
    EXPECT_EQ(Quest("Story_02").Count, 2) << "still registered until the section is filled again";

    // Makes the next visit add Story_04 as well, so the completed quest is seen to keep index 1
    // while the section grows.
    Finish(6);
    Visit();
    EXPECT_EQ(Held().at(1), "Story_02");
    EXPECT_TRUE(Quest("Story_02").Completed);
    statistics->IncrementSimpleQuestCounter(QuestType::ChooseStoryDialog, 1);
    EXPECT_EQ(Quest("Story_02").Count, 2);
}

TEST_F(StoryQuestControllerTest, AForcedRefreshRebuildsTheSectionFromTheRowsWhoseRequirementIsMet) {
    Visit();
    Quest("Story_02").Completed = true;
    Quest("Story_01").Count = 1;
    // A shared pointer keeps the dropped quest alive, so its address cannot be reused by a new one
    // and its count can still be read at the end.
    const auto before = Section()->BaseQuests.front();
    controller->GenerateQuestPool(true);
    EXPECT_EQ(Held(), (std::vector<std::string>{"Story_01", "Story_02", "Story_03", "Story_06", "Story_09"}));
    EXPECT_NE(Section()->BaseQuests.front(), before) << "every quest is replaced";
    EXPECT_EQ(Quest("Story_01").Count, 0);
    EXPECT_FALSE(Quest("Story_02").Completed);
    statistics->IncrementSimpleQuestCounter(QuestType::ChooseStoryDialog, 1);
    EXPECT_EQ(Quest("Story_02").Count, 1) << "the rebuilt quests count";
    // One won story mission. The rebuilt Story_01 goes from 0 to 1; the dropped one was set to 1
    // by hand and would reach 2 if it were still registered.
    statistics->IncrementMissionCounter([] {
        Game::Statistics::PlayerStatistics won;
        won.MissionID = "01_003_Mission";
        won.MissionType = MissionType::Story;
        return won;
    }());
    EXPECT_EQ(before->Count, 1) << "the dropped quest no longer counts";
    EXPECT_EQ(Quest("Story_01").Count, 1);
}

} // namespace
} // namespace Metagame::Quests
