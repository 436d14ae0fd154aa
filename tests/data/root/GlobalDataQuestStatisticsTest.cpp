#include "tests/data/root/GlobalDataTestSupport.h"

#include "data/models/QuestsModel.h"
#include "data/statistics/QuestStatistics.h"

#include <gtest/gtest.h>

#include <string>

namespace Data::Testing {
namespace {

using Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason;
using Metagame::MetagameTablesData::Quests::QuestType;

class GlobalDataQuestStatisticsTest : public GlobalDataFixture {
protected:
    // The current state written out with a held TakeHerbage quest and a herbage count below zero, which the
    // start-up repairs bring back to zero by an addition.
    static SaveLoadData WithHerbageQuestAndDebt(const SaveLoadData& current) {
        Runtime::Json json;
        Runtime::WriteValue(json, current);
        for (Runtime::Json& entry : json["_inventory"]["_invItems"]) {
            if (entry["_id"] == "Currency_Herbage") {
                entry["_count"] = -5;
            }
        }
        json["_questsModel"]["_dailyQuestsModel"]["BaseQuests"] =
            Runtime::Json::parse(R"([{"QuestID":"daily_herbage","Count":0,"CompleteCount":100,"QuestType":13}])");
        SaveLoadData state;
        EXPECT_TRUE(Runtime::FromJsonOverwrite(Runtime::DumpJson(json), state).Ok());
        return state;
    }

    static Metagame::PeriodicalQuestModel& HeldQuest(GlobalData& data) {
        return *data.GetQuestModel()->GetDailyQuestModel()->BaseQuests.at(0);
    }
};

TEST_F(GlobalDataQuestStatisticsTest, HeldQuestsCountTheRepairsAndEachAdditionOnceAfterEveryInitSave) {
    GlobalData& data = Create();
    EXPECT_EQ(data.GetQuestStatistics(), nullptr) << "before the save is loaded";
    data.InitBaseData();
    Metagame::Quests::QuestStatistics* first = data.GetQuestStatistics();
    ASSERT_NE(first, nullptr);

    // A cloud copy adopted: the state replaced, then loaded again.
    data.Reset(WithHerbageQuestAndDebt(*data.saveLoad().GetSaveLoadData()));
    data.InitSave();
    ASSERT_NE(data.GetQuestStatistics(), nullptr);
    EXPECT_EQ(data.GetInventory()->GetItem("Currency_Herbage")->Count(), 0);
    EXPECT_EQ(HeldQuest(data).Count, 5) << "the repair's addition passed the quest's hook";

    data.GetInventory()->AddItem("Currency_Herbage", 3, ChangeAmountReason::Mining);
    EXPECT_EQ(HeldQuest(data).Count, 8);

    // Loaded once more over the same quests: one hub, one counter per quest.
    data.InitSave();
    Metagame::PeriodicalQuestModel& quest = HeldQuest(data);
    const std::int32_t before = quest.Count;
    data.GetInventory()->AddItem("Currency_Herbage", 4, ChangeAmountReason::Mining);
    EXPECT_EQ(quest.Count, before + 4);
}

} // namespace
} // namespace Data::Testing
