/*
 * Checks the analytics reports built from the loaded state: helper statistics, lottery statistics
 * and the tutorial step events. The fixture loads the root, strips the inventory of helpers and
 * abilities and drains the events of loading, so each case starts from known holdings and an empty
 * event list. A case then adds items with Hold, sends a report and reads it back from the
 * recorder.
 */
#include "tests/data/root/GlobalDataTestSupport.h"

#include "data/tables/PlayerHelperData.h"
#include "data/root/TarvexAnalyticsHelper.h"
#include "data/root/TriggerAnalytics.h"

#include "platform/physics2d/BoxCollider2D.h"

#include <gtest/gtest.h>

namespace Data {
namespace {

using Halvo::Testing::ReportedEvent;
using Metagame::MetagameTablesData::InventoryItems::InventoryItem;
using Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperData;

class TarvexAnalyticsHelperTest : public Testing::GlobalDataFixture {
protected:
    TarvexAnalyticsHelperTest()
        : data(Create()) {
        // Has to come before the erase, which works on the inventory of the loaded state.
        data.InitBaseData();
        // The starting inventory holds every helper and ability at 0; the cases hold only their own.
        std::erase_if(data.saveLoad().GetSaveLoadData()->GetInventory()->Items(), [](const auto& entry) {
            return entry->ID().starts_with("Helper_") || entry->ID().starts_with("Ability_");
        });
        Drain();
    }
    // Appends an entry without merging it into one with the same ID, so a case should hold each ID
    // once.
    void Hold(const std::string& id, std::int32_t count) {
        data.saveLoad().GetSaveLoadData()->GetInventory()->Items().push_back(
            std::make_shared<InventoryItem>(id, count));
    }
    // Reads the helper's table data for one level. The cases pass the held count as the level: two
    // of Helper_Bear means level 2.
    const PlayerHelperData& LevelData(const std::string& id, std::int32_t level) {
        auto* item = data.GetMetagameData()->GetGameItem(id);
        auto* levelData = item ? dynamic_cast<const PlayerHelperData*>(item->GetItemData(level)) : nullptr;
        EXPECT_NE(levelData, nullptr) << id;
        return *levelData;
    }
    // Drains the whole list, so events with other names are dropped along with it. When none
    // matches, the size check fails and an empty event is returned, which avoids indexing an empty
    // vector.
    ReportedEvent Only(std::string_view name) {
        const auto events = Named(Drain(), name);
        EXPECT_EQ(events.size(), 1u) << name;
        return events.empty() ? ReportedEvent{} : events[0];
    }

    GlobalData& data;
};

TEST_F(TarvexAnalyticsHelperTest, PlayerHelpersAreCountedByRarityAndAbilityLevel) {
    // No helpers: the report still goes, all counts 0.
    auto* stats = data.GetStoreStatisticsModel();
    TarvexAnalyticsHelper::SendPlayerHelpersAnalytics(data.GetMetagameData(), data.GetInventory(), stats);
    const ReportedEvent none = Only("player_helper_statistics");
    EXPECT_EQ(none.Get<std::int32_t>("ItemCount"), 0);
    EXPECT_EQ(none.Get<std::int32_t>("HelperAbilityLevel1Count"), 0);
    // The parameters are all present even when nothing is held; the counts are sent as 0, not left
    // out.
    EXPECT_EQ(none.parameters.size(), 17u);

    // One helper whose ability item has level 2 (count 2 → level 3), one whose ability item is past the ten levels.
    Hold("Helper_Wolf", 1);
    Hold("Helper_Bear", 2);
    const PlayerHelperData& wolf = LevelData("Helper_Wolf", 1);
    const PlayerHelperData& bear = LevelData("Helper_Bear", 2);
    Hold(wolf.PlayerHelperAbilityID(), 2);
    // Two helpers may share an ability, and a second Hold would then add a duplicate entry for it.
    if (bear.PlayerHelperAbilityID() != wolf.PlayerHelperAbilityID())
        Hold(bear.PlayerHelperAbilityID(), 10);
    // Turns the reported PayingPlyerType to 1; the lottery case, which makes no payment, expects
    // 0.
    stats->PlayerPay();
    TarvexAnalyticsHelper::SendPlayerHelpersAnalytics(data.GetMetagameData(), data.GetInventory(), stats);
    const ReportedEvent two = Only("player_helper_statistics");
    EXPECT_EQ(two.Get<std::int32_t>("PayingPlyerType"), 1);
    EXPECT_EQ(two.Get<std::int32_t>("PlayerLevel"),
              data.GetInventory()->GetCarrencyCount(Metagame::CurrencyType::PlayerLevel, 1));
    EXPECT_EQ(two.Get<std::int32_t>("ItemCount"), 2);
    // ItemCount counts the different helpers, 2, while UpgradeItemCount adds up their counts, 1 +
    // 2 = 3. The ability items, held at 2 and 10, enter neither.
    EXPECT_EQ(two.Get<std::int32_t>("UpgradeItemCount"), 3);
    // Indexed directly by rarity, so Rare must lie within 0 to 3. The expected counts come from
    // the tables, so the test holds whether the two helpers share a rarity or not.
    std::int32_t rares[4] = {};
    ++rares[wolf.Rare()];
    ++rares[bear.Rare()];
    EXPECT_EQ(two.Get<std::int32_t>("Rare1ItemCount"), rares[1]);
    EXPECT_EQ(two.Get<std::int32_t>("Rare2ItemCount"), rares[2]);
    EXPECT_EQ(two.Get<std::int32_t>("Rare3ItemCount"), rares[3]);
    EXPECT_EQ(two.Get<std::int32_t>("HelperAbilityLevel3Count"), 1);
    std::int32_t levels = 0;
    // The wolf's ability count of 2 lands in level 3. The bear's count of 10 would be level 11,
    // for which there is no parameter, so the sum over ten levels is 1 although two helpers are
    // held.
    for (int level = 1; level <= 10; ++level)
        levels += two.Get<std::int32_t>("HelperAbilityLevel" + std::to_string(level) + "Count");
    EXPECT_EQ(levels, 1) << "the helper past ten ability levels counts under none";

    // The first call lacks the tables and the second the inventory; one drain at the end covers
    // both.
    TarvexAnalyticsHelper::SendPlayerHelpersAnalytics(nullptr, data.GetInventory(), stats);
    TarvexAnalyticsHelper::SendLotteryAnalytics(data.GetLotteryModel(), nullptr, stats);
    EXPECT_TRUE(Drain().empty()) << "a missing argument sends nothing";
}

TEST_F(TarvexAnalyticsHelperTest, LotteryTotalsComeFromTheLotteryModel) {
    TarvexAnalyticsHelper::SendLotteryAnalytics(data.GetLotteryModel(), data.GetInventory(),
                                                data.GetStoreStatisticsModel());
    const ReportedEvent lottery = Only("lottery_statistics");
    // These are the exact keys of the event, odd spellings included, so a changed spelling on
    // either side fails the lookup.
    const std::vector<std::string> names = {"PlayerLevel", "PayingPlyerType", "OneSpinCount",  "TenSpinCount",
                                            "Gold",        "DarkCristals",    "PlayerHelpers", "Tickets"};
    for (const std::string& name : names)
        EXPECT_TRUE(lottery.parameters.contains(name)) << name;
    EXPECT_EQ(lottery.Get<std::int32_t>("PayingPlyerType"), 0);
}

TEST_F(TarvexAnalyticsHelperTest, ATutorialTriggerReportsItsStepPairOnce) {
    Engine::SceneObject* area = Engine::SceneObject::Create("TutorialArea");
    auto* trigger = area->AddComponent<TriggerAnalytics>();
    trigger->_tutorialStepType = Metagame::TutorialStepType::Step_Tournament_6;
    Engine::SceneObject* hero = Engine::SceneObject::Create("Hero");
    auto* collider = hero->AddComponent<Engine::Physics2D::BoxCollider2D>();
    // Calls the handler directly, with no physics step. The second entry must add nothing: two
    // events in total, not four.
    trigger->OnTriggerEnter2D(*collider);
    trigger->OnTriggerEnter2D(*collider);

    const std::vector<ReportedEvent> events = Drain();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "tutorial_start_step");
    EXPECT_EQ(events[1].name, "tutorial_end_step");
    for (const ReportedEvent& event : events) {
        // Read as a string here, whereas the helper report carries ItemCount as an integer. Start
        // and end events hold the same three values.
        EXPECT_EQ(event.Get<std::string>("ItemCount"), "85");
        EXPECT_EQ(event.Get<std::string>("ItemID"), "Step_Tournament_6");
        EXPECT_EQ(event.Get<std::string>("Version"), "0.0.8");
    }
}

} // namespace
} // namespace Data
