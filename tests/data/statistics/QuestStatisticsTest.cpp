/*
 * Tests how inventory changes, finished missions and direct calls raise the counts of the quests a
 * player holds. The first fixture holds one quest of every type, so a table of events can be run
 * row by row and compared with the complete set of counts each one raised, unexpected ones
 * included. Further tests cover registering and unregistering, the push to a quest's slot, and
 * statistics built without a quest model. The last fixture covers what building the statistics
 * does to saved story quests: table values are taken over and missions already won are counted.
 */
#include "data/statistics/QuestStatistics.h"

#include "data/inventory/InventoryItemSet.h"
#include "data/models/Price.h"
#include "data/models/QuestsModel.h"
#include "tests/common/SampleTables.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Metagame::Quests {
namespace {

using Game::Statistics::PlayerStatistics;
using Reason = MetagameTablesData::InventoryItems::ChangeAmountReason;
using QuestType = MetagameTablesData::Quests::QuestType;
using Counts = std::map<QuestType, std::int32_t>;

// Takes MagicPower as the last enumerator; a type added after it would have no quest in this
// fixture.
constexpr int QuestTypeCount = static_cast<int>(QuestType::MagicPower) + 1;

// Every quest type held once in the daily section, over a sample inventory holding the items the events change.
class QuestCountingTest : public ::testing::Test {
public:
    void SetUp() override {
        sample.Start();
        for (const char* id :
             {"Currency_Gold", "Currency_Herbage", "Currency_Metal", "Currency_LotteryTickets", "Currency_DarkCrystals",
              "Building_Quarry", "Building_Library", "Building_Ferma", "Bomb_Fire_1", "Potion_Heal_1", "Chest_Common",
              "Alesha_Weapon_1", "Research_Gold", "Helper_Wolf"}) {
            // Added before the statistics exist, so this stock counts for no quest. It gives the
            // removals something to take, 13 lottery tickets over the whole table, and lets the
            // additions raise an entry that is already there.
            sample.inventory.AddItem(id, 20, Reason::TakeOnStart);
        }
        for (int type = 0; type < QuestTypeCount; ++type) {
            auto quest = std::make_shared<PeriodicalQuestModel>();
            quest->QuestType = static_cast<QuestType>(type);
            quest->QuestID = "quest_" + std::to_string(type);
            // Far above the largest expected count, 30, so no quest in the table test comes near
            // its target.
            quest->CompleteCount = 1000;
            // This type counts a single mission, the one named in its parameter. The table wins
            // both this mission and another one to show the difference.
            if (quest->QuestType == QuestType::MissionIDComplete) {
                quest->CompleteQuestParametr = "01_003_Mission";
            }
            quests.GetDailyQuestModel()->BaseQuests.push_back(quest);
        }
        // Comes last because the constructor registers the quests it finds in the model; SetUp
        // never registers them itself.
        statistics = std::make_unique<QuestStatistics>(&quests, sample.inventory, *sample.tables, sample.progress);
    }

    // The quests that counted, by type.
    Counts Counted() const {
        // Quests at zero are left out, so comparing the map with the expected one also fails when
        // an event feeds a type it shouldn't. There is one quest per type, so no entry overwrites
        // another.
        Counts counted;
        for (const auto& quest : quests.GetDailyQuestModel()->BaseQuests) {
            if (quest->Count != 0) {
                counted[quest->QuestType] = quest->Count;
            }
        }
        return counted;
    }

    void ResetCounts() {
        for (const auto& quest : quests.GetDailyQuestModel()->BaseQuests) {
            quest->Count = 0;
        }
    }

    // Relies on SetUp adding the quests in the order of their type's value, which puts type n at
    // index n.
    PeriodicalQuestModel& Quest(QuestType type) {
        return *quests.GetDailyQuestModel()->BaseQuests.at(static_cast<int>(type));
    }

    TablesTest::SampleInventory sample;
    QuestsModel quests;
    // Declared last and so destroyed first, while the inventory and the quests it was built on
    // still exist.
    std::unique_ptr<QuestStatistics> statistics;
};

using Event = std::function<void(QuestCountingTest&, Inventory::Inventory&, QuestStatistics&)>;

// Describes the change now and makes it when the event is called. The lambda copies the pointer,
// not the text, so id has to outlive the event; the string literals used here do.
Event Add(const char* id, std::int32_t amount, Reason reason) {
    return [=](QuestCountingTest&, Inventory::Inventory& inventory, QuestStatistics&) {
        inventory.AddItem(id, amount, reason);
    };
}

Event Remove(const char* id, std::int32_t amount, Reason reason) {
    return [=](QuestCountingTest&, Inventory::Inventory& inventory, QuestStatistics&) {
        inventory.RemoveItem(id, amount, reason);
    };
}

Event OpenStoreChest(Reason reason) {
    return [=](QuestCountingTest&, Inventory::Inventory& inventory, QuestStatistics&) {
        // The empty price and the empty item set leave the reason as the one thing that differs
        // between the store chest rows.
        ASSERT_TRUE(inventory.OpenStoreChestItems(Price(), Inventory::InventoryItemSet(), reason));
    };
}

Event Won(MissionType type, const char* missionID) {
    return [=](QuestCountingTest&, Inventory::Inventory&, QuestStatistics& statistics) {
        PlayerStatistics mission;
        mission.MissionType = type;
        mission.MissionID = missionID;
        // The four amounts differ from one another, so a number fed to the wrong quest type shows
        // up. MissionAmounts repeats them and must be changed together with them.
        mission.EnemyKilledCount = 4;
        mission.UseBombCount = 2;
        mission.UseSuperAttackCount = 3;
        mission.UsePlayerHelperCount = 1;
        statistics.IncrementMissionCounter(mission);
    };
}

Event Simple(QuestType type, std::int32_t count) {
    return [=](QuestCountingTest&, Inventory::Inventory&, QuestStatistics& statistics) {
        statistics.IncrementSimpleQuestCounter(type, count);
    };
}

struct CountingCase {
    const char* name;
    Event event;
    Counts expected;
};

// What any mission from Won() must count, whatever its type: even event and tournament missions,
// which complete no quest of their own, feed these four.
const Counts MissionAmounts = {
    {QuestType::KillEnemy, 4}, {QuestType::UseBomb, 2}, {QuestType::UseSuperAttack, 3}, {QuestType::MagicPower, 1}};

// insert keeps an entry that already exists, so more can add quest types but can't change an
// amount in counts.
Counts With(Counts counts, const Counts& more) {
    counts.insert(more.begin(), more.end());
    return counts;
}

// An empty map means that the event must feed no quest at all. For lottery tickets the reason can
// outweigh the amount: a ten-spin takes 3 tickets and counts 10, a one-spin takes 2 and counts 1,
// the debug panel takes 4 and counts 4, and an exchange counts nothing.
std::vector<CountingCase> CountingCases() {
    // The same reason can matter for one item and not for another: herbage from a chest counts,
    // gold from a chest doesn't. Mined herbage feeds two types at once. For missions the type is
    // decisive as well as the ID: a racing event won under the ID "01_003_Mission" completes
    // neither the story quest nor the quest for that mission.
    return {
        {"a ten-spin", Remove("Currency_LotteryTickets", 3, Reason::LotteryTenSpin), {{QuestType::Gambler, 10}}},
        {"a one-spin", Remove("Currency_LotteryTickets", 2, Reason::LotteryOneSpin), {{QuestType::Gambler, 1}}},
        {"tickets from the debug panel",
         Remove("Currency_LotteryTickets", 4, Reason::FromDebugPanel),
         {{QuestType::Gambler, 4}}},
        {"tickets exchanged", Remove("Currency_LotteryTickets", 4, Reason::ExchangeCurrencies), {}},
        {"mission gold", Add("Currency_Gold", 30, Reason::EarnInMission), {{QuestType::TakeGold, 30}}},
        {"advert gold", Add("Currency_Gold", 5, Reason::AddByAdvertisement), {{QuestType::TakeGold, 5}}},
        {"chest gold", Add("Currency_Gold", 5, Reason::OpenChestItems), {}},
        {"bought gold", Add("Currency_Gold", 5, Reason::BuyIAPInStore), {}},
        {"mined herbage",
         Add("Currency_Herbage", 12, Reason::Mining),
         {{QuestType::TakeHerbage, 12}, {QuestType::TakeHerbageFromFerma, 12}}},
        {"herbage from a chest", Add("Currency_Herbage", 4, Reason::OpenChestItems), {{QuestType::TakeHerbage, 4}}},
        {"mined metal",
         Add("Currency_Metal", 6, Reason::Mining),
         {{QuestType::TakeMetal, 6}, {QuestType::TakeMetalFromMine, 6}}},
        {"the gems building upgraded",
         Add("Building_Quarry", 1, Reason::UpgradeProductionItem),
         {{QuestType::UpgradeProduction, 1}}},
        {"the library upgraded", Add("Building_Library", 1, Reason::UpgradeProductionItem), {}},
        {"the farm given by the debug panel", Add("Building_Ferma", 1, Reason::FromDebugPanel), {}},
        {"a bomb made", Add("Bomb_Fire_1", 2, Reason::CreateBombItem), {{QuestType::CreateBomb, 2}}},
        {"a potion made", Add("Potion_Heal_1", 3, Reason::CreatePotionItem), {{QuestType::CreatePotion, 3}}},
        {"a chest taken", Add("Chest_Common", 1, Reason::EarnInMission), {{QuestType::TakeChest, 1}}},
        {"a chest opened", Remove("Chest_Common", 1, Reason::OpenChestItems), {{QuestType::OpenChest, 1}}},
        {"equipment upgraded",
         Add("Alesha_Weapon_1", 1, Reason::UpgradeEquipmentItem),
         {{QuestType::UpgradeEquipment, 1}}},
        {"equipment from a chest", Add("Alesha_Weapon_1", 1, Reason::OpenChestItems), {}},
        {"a research", Add("Research_Gold", 1, Reason::Researched), {{QuestType::Research, 1}}},
        {"dark crystals won",
         Add("Currency_DarkCrystals", 7, Reason::LotteryPrize),
         {{QuestType::DarkCrystalsMining, 7}}},
        {"dark crystals bought", Add("Currency_DarkCrystals", 7, Reason::BuyOnMarket), {}},
        {"a player helper upgraded",
         Add("Helper_Wolf", 1, Reason::UpgradePlayerHelperItem),
         {{QuestType::Zoologist, 1}}},
        {"a store chest bought", OpenStoreChest(Reason::BuyChestInStore), {{QuestType::OpenChestInStash, 1}}},
        {"the free store chest", OpenStoreChest(Reason::BuyFreeChestInStore), {{QuestType::OpenChestInStash, 1}}},
        {"a quest's big chest", OpenStoreChest(Reason::TakePeriodicalQuest), {}},
        {"a won raid", Won(MissionType::Raid, "raid_1"), With(MissionAmounts, {{QuestType::RaidComplete, 1}})},
        {"the quest's story mission won", Won(MissionType::Story, "01_003_Mission"),
         With(MissionAmounts, {{QuestType::MissionComplete, 1}, {QuestType::MissionIDComplete, 1}})},
        {"another story mission won", Won(MissionType::Story, "01_004_Mission"),
         With(MissionAmounts, {{QuestType::MissionComplete, 1}})},
        {"an event mission won", Won(MissionType::BigRacingEvent, "01_003_Mission"), MissionAmounts},
        {"a tournament mission won", Won(MissionType::BogatyrTournament, "t_1"), MissionAmounts},
        {"a story-dialog choice", Simple(QuestType::ChooseStoryDialog, 1), {{QuestType::ChooseStoryDialog, 1}}},
        {"a daily quest completed", Simple(QuestType::CompleteDailyQuest, 2), {{QuestType::CompleteDailyQuest, 2}}},
        {"a simple event of quest type 17", Simple(QuestType::ActivateVK, 1), {}},
        {"an addition that creates the entry",
         [](QuestCountingTest& test, Inventory::Inventory& inventory, QuestStatistics&) {
             // The entry is removed first so that AddItem has to create it; the checks around the
             // call prove that it did. Such an addition is expected to raise no count.
             std::erase_if(test.sample.model.Items(), [](const auto& entry) { return entry->ID() == "Chest_Rare"; });
             ASSERT_EQ(inventory.GetItem("Chest_Rare"), nullptr);
             inventory.AddItem("Chest_Rare", 2, Reason::OpenChestItems);
             ASSERT_NE(inventory.GetItem("Chest_Rare"), nullptr);
         },
         {}},
    };
}

TEST_F(QuestCountingTest, EachEventCountsForTheQuestTypesItFeeds) {
    for (const CountingCase& c : CountingCases()) {
        SCOPED_TRACE(c.name);
        // The rows share one inventory and one statistics object, so amounts carry over from row
        // to row. Resetting the counts keeps each comparison to its own event.
        ResetCounts();
        c.event(*this, sample.inventory, *statistics);
        EXPECT_EQ(Counted(), c.expected);
    }
}

TEST_F(QuestCountingTest, UnregisteringEveryQuestLeavesNoCounter) {
    statistics->ClearQuests();
    for (const CountingCase& c : CountingCases()) {
        SCOPED_TRACE(c.name);
        // Counts aren't reset between the rows, so the single check at the end covers every event.
        c.event(*this, sample.inventory, *statistics);
    }
    EXPECT_EQ(Counted(), Counts());
}

// Unregister removes what one Register added: a quest registered twice keeps counting once after one Unregister.
TEST_F(QuestCountingTest, UnregisterUndoesExactlyOneRegister) {
    // The three quests are fed in different ways, by an inventory change, a won mission and a
    // store chest, so each kind of registration is tried.
    PeriodicalQuestModel& gold = Quest(QuestType::TakeGold);
    PeriodicalQuestModel& raids = Quest(QuestType::RaidComplete);
    PeriodicalQuestModel& stash = Quest(QuestType::OpenChestInStash);
    for (PeriodicalQuestModel* quest : {&gold, &raids, &stash}) {
        // The second registration, after the one made by the statistics' constructor. One event
        // therefore adds 2 until ClearQuest takes one registration away, and 1 after that.
        statistics->InitQuest(*quest);
    }
    const auto raise = [&] {
        // Starts from zero, so the returned numbers show how many registrations answered this one
        // round.
        ResetCounts();
        Add("Currency_Gold", 1, Reason::EarnInMission)(*this, sample.inventory, *statistics);
        Won(MissionType::Raid, "raid_1")(*this, sample.inventory, *statistics);
        OpenStoreChest(Reason::BuyChestInStore)(*this, sample.inventory, *statistics);
        return std::vector<std::int32_t>{gold.Count, raids.Count, stash.Count};
    };
    EXPECT_EQ(raise(), (std::vector<std::int32_t>{2, 2, 2}));
    for (PeriodicalQuestModel* quest : {&gold, &raids, &stash}) {
        statistics->ClearQuest(*quest);
    }
    EXPECT_EQ(raise(), (std::vector<std::int32_t>{1, 1, 1}));
}

TEST_F(QuestCountingTest, CountsPassTheTargetAndPushTheSlot) {
    PeriodicalQuestModel& gold = Quest(QuestType::TakeGold);
    gold.CompleteCount = 10;
    std::vector<std::int32_t> pushed;
    // Receives the quest after its count has been raised, so the recorded values are the running
    // totals.
    gold.RefreshAction = [&pushed](PeriodicalQuestModel& quest) { pushed.push_back(quest.Count); };
    sample.inventory.AddItem("Currency_Gold", 8, Reason::EarnInMission);
    // Bought gold doesn't count and pushes nothing. The counts go from 8 to 16, past the target of
    // 10, so they aren't cut off at the target.
    sample.inventory.AddItem("Currency_Gold", 8, Reason::BuyIAPInStore);
    sample.inventory.AddItem("Currency_Gold", 8, Reason::EarnInMission);
    EXPECT_EQ(gold.Count, 16);
    EXPECT_EQ(pushed, (std::vector<std::int32_t>{8, 16}));
}

// Has no expectations: it passes when none of the calls crashes or throws, with a null quest
// model, a null quest and an inventory change at the end.
TEST(QuestStatistics, RaisingWithoutQuestsOrModelDoesNothing) {
    TablesTest::SampleInventory sample;
    sample.Start();
    QuestStatistics statistics(nullptr, sample.inventory, *sample.tables, sample.progress);
    statistics.IncrementMissionCounter(PlayerStatistics());
    statistics.IncrementSimpleQuestCounter(QuestType::ChooseStoryDialog, 1);
    statistics.RegisterCounter(Inventory::OperationType::Register, nullptr);
    statistics.ClearQuests();
    sample.inventory.AddItem("Currency_Gold", 1, Reason::EarnInMission);
}

// A MissionIDComplete story quest taken after its mission was won.
class StoryMissionFixTest : public ::testing::Test {
protected:
    void SetUp() override {
        sample.Start();
        // The finished missions are in place before the statistics are built, because that is when
        // they are compared with the held quests. Story_01 waits for the third of them, Story_03
        // for a mission that isn't in the list.
        sample.progress.StorylineFinishedMissions = {"01_001_Mission", "01_002_Mission", "01_003_Mission"};
    }

    // Builds the quest from its table row and puts it among the held story quests. The test shares
    // the object with the model, so it sees later changes. Has to be called before Start(), which
    // looks the quests up.
    std::shared_ptr<PeriodicalQuestModel> Hold(const char* rowID) {
        const auto& rows = sample.tables->StoryQuestData;
        const auto row = std::ranges::find_if(rows, [rowID](const auto& data) { return data.Id() == rowID; });
        EXPECT_NE(row, rows.end()) << rowID;
        auto quest = std::make_shared<PeriodicalQuestModel>(*row);
        quests.GetStoryQuestModel()->BaseQuests.push_back(quest);
        return quest;
    }

    // A start of the app over the saved quests.
    void Start() {
        // On a repeated call the new object is built before the old one is destroyed, both over
        // the same quests.
        statistics = std::make_unique<QuestStatistics>(&quests, sample.inventory, *sample.tables, sample.progress);
    }

    TablesTest::SampleInventory sample;
    QuestsModel quests;
    std::unique_ptr<QuestStatistics> statistics;
};

TEST_F(StoryMissionFixTest, AFinishedMissionCountsOnceAtTheNextStart) {
    const auto finished = Hold("Story_01");
    const auto pending = Hold("Story_03");
    Start();
    EXPECT_EQ(finished->Count, 1);
    EXPECT_EQ(pending->Count, 0);
    // Restarts don't add to a quest already at its target.
    Start();
    Start();
    EXPECT_EQ(finished->Count, 1);
    // The mission of the other quest is won later, in battle.
    PlayerStatistics won;
    won.MissionType = MissionType::Story;
    won.MissionID = "01_007_Mission";
    // An ordinary win still counts after the restarts, and it adds 1, not one for every start.
    statistics->IncrementMissionCounter(won);
    EXPECT_EQ(pending->Count, 1);
}

TEST_F(StoryMissionFixTest, HeldStoryQuestsTakeTheTablesEditedValues) {
    const auto quest = Hold("Story_01");
    // Values as an older save might hold them, different from the table's row. Start() has to
    // replace both.
    quest->CompleteQuestParametr = "00_000_Mission";
    quest->CompleteCount = 9;
    const auto completed = Hold("Story_03");
    // A completed quest is left as it was saved: its parameter isn't refreshed and its count stays
    // at zero.
    completed->Completed = true;
    completed->CompleteQuestParametr = "kept";
    Start();
    EXPECT_EQ(quest->CompleteQuestParametr, "01_003_Mission");
    EXPECT_EQ(quest->CompleteCount, 1);
    // Shows the order of the work: the saved "00_000_Mission" isn't among the finished missions,
    // so the count can reach 1 only if the parameter is refreshed before the missions are
    // compared.
    EXPECT_EQ(quest->Count, 1);
    EXPECT_EQ(completed->CompleteQuestParametr, "kept");
    EXPECT_EQ(completed->Count, 0);
}

} // namespace
} // namespace Metagame::Quests
