/*
 * Exercises the daily and weekly quest controllers over sample tables: when a section is redrawn,
 * which rows a draw may take, what a re-roll costs and how progress reaches the quests. A test
 * calls Begin first, optionally with a table edit, and then builds a controller, which fills its
 * section of the shared quests model. Results are read back from that model, from the slot records
 * pushed to the recorded window, or from the inventory. Clock, finished missions and payment state
 * are shared fixture state, and a draw depends on what they hold when it happens.
 */
#include "metagame/quests/DailyQuestController.h"
#include "metagame/quests/WeeklyQuestController.h"

#include "data/inventory/Inventory.h"
#include "data/models/PeriodicalQuestsModel.h"
#include "data/models/QuestsModel.h"
#include "data/models/StoreStatisticsModel.h"
#include "data/statistics/QuestStatistics.h"
#include "data/tables/GameBuffLookup.h"
#include "data/views/QuestInfo.h"
#include "data/views/QuestSlotInfo.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Random.h"
#include "tests/common/SampleTables.h"
#include "tests/common/Scenario.h"
#include "tests/common/TablesTestJson.h"
#include "tests/metagame/quests/QuestSlotsRecorder.h"
#include "ui/metagame/MetaGameUIController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Metagame::Quests {
namespace {

using MetagameTablesData::GameBuffType;
using MetagameTablesData::MetagameData;
using MetagameTablesData::Quests::DailyQuestData;
using MetagameTablesData::Quests::PeriodicalQuestData;
using MetagameTablesData::Quests::QuestType;
using Runtime::DateTime;
using Runtime::DateTimeKind;
using Runtime::TimeSpan;

// Subtracted from a local time to get UTC: midnight on 1 January 2027 here is 21:00 UTC on 31
// December 2026.
const TimeSpan Zone = TimeSpan::FromHours(3);

// Only labels the value as local and shifts nothing; SetLocal does the conversion.
DateTime Local(int year, int month, int day, int hour, int minute = 0) {
    return DateTime(year, month, day, hour, minute, 0, DateTimeKind::Local);
}

// Filled by position, so field order matters to the tests: {"Later", 1, 3, KillEnemy, 5, 0, 3} is
// slot 1, category 3, target 5, not a start row, three missions required.
struct RowSpec {
    std::string id;
    std::int32_t slot;
    std::int32_t category;
    QuestType type = QuestType::KillEnemy;
    std::int32_t target = 1;
    // 1 lets the section's first draw take the row; later draws and replacements do not look for
    // it.
    std::int32_t start = 0;
    // Storyline missions that must be finished before the row is offered as a replacement; with 3
    // it is refused at none finished and returned at three.
    std::int32_t requirement = 0;
};

// Goes through the JSON reader, so a row is built the way table data is. The id is pasted in
// unescaped and must hold no quote or backslash; the enum is written as its number.
DailyQuestData DailyRow(const RowSpec& spec) {
    return TablesTest::Read<DailyQuestData>(
        R"({"_id": ")" + spec.id + R"(", "_rewardCurrencyID": "Currency_DailyQuest", "_rewardCurrencyCount": 25,)" +
        R"( "_questType": )" + std::to_string(static_cast<std::int32_t>(spec.type)) + R"(, "_questCompleteCount": )" +
        std::to_string(spec.target) + R"(, "_category": )" + std::to_string(spec.category) + R"(, "_slot": )" +
        std::to_string(spec.slot) + R"(, "_buttonWay": 1, "_missionRequirements": )" +
        std::to_string(spec.requirement) + R"(, "_startQuest": )" + std::to_string(spec.start) + "}");
}

// The daily and weekly sections over the sample tables (edited per test), in a zone three hours east of UTC, with
// a seeded draw. A window registers for the daily section, one slot recorder per slot.
class PeriodicalQuestControllerTest : public testing::Test {
protected:
    // 09:00 UTC is 12:00 local on a Wednesday, well away from a midnight, so tests that leave the
    // clock alone do not meet a refresh.
    PeriodicalQuestControllerTest()
        : scenario(Halvo::Testing::Scenario::Options{DateTime(2026, 12, 30, 9, 0, 0, DateTimeKind::Utc), Zone}) {}
    // Runs before the members are destroyed, so Dispose still finds the window, models and
    // statistics alive. Tests often create one controller or none, hence the null check; some have
    // already disposed theirs, so Dispose must bear a second call.
    ~PeriodicalQuestControllerTest() override {
        for (PeriodicalQuestController* section : {static_cast<PeriodicalQuestController*>(daily.get()),
                                                   static_cast<PeriodicalQuestController*>(weekly.get())})
            if (section)
                section->Dispose();
    }

    // Must come before CreateDaily or CreateWeekly: until then the window pointer is null and the
    // statistics are empty, and both are handed to the controllers.
    void Begin(const std::function<void(MetagameData&)>& edit = {}) {
        sample.Start(edit);
        map = Engine::SceneObject::Create("map");
        perks = map->AddComponent<TablesTest::SamplePerks>();
        parser.emplace();
        tables->InitBaseData(perks);
        ui = map->AddComponent<UI::Metagame::MetaGameUIController>();
        TablesTest::Hold(inventory, "Currency_DailyQuest", 0);
        TablesTest::Hold(inventory, "Currency_WeeklyQuest", 0);
        // Registered before a controller exists, so the daily section's first layout is recorded
        // too. Weekly slots are not recorded, and weekly results are read from the model instead.
        RecordQuestSlots(*ui, EntityType::DailyQuest, slots);
        // Takes the tables by reference, so it can only be built once sample.Start has filled the
        // pointer.
        statistics.emplace(&quests, inventory, *tables, progress);
    }
    // Moves the game clock to a local wall time, for instance 23:30 local to 20:30 UTC. No
    // controller is told; a test has to call ForceRefresh or build a new one.
    void SetLocal(DateTime local) {
        scenario.gameClock().Set(DateTime(local.Ticks() - Zone.Ticks(), DateTimeKind::Utc));
    }
    // Only ever adds: asking for fewer than are already finished changes nothing, so a test that
    // needs a lower number clears the list first. The ids are made up from the index, mission_0
    // onwards, and serve just for counting.
    void FinishMissions(std::size_t count) {
        while (progress.StorylineFinishedMissions.size() < count)
            progress.StorylineFinishedMissions.push_back("mission_" +
                                                         std::to_string(progress.StorylineFinishedMissions.size()));
    }
    // The new controller is fully built before the assignment destroys the previous one, so a test
    // that creates several disposes each before making the next.
    void CreateDaily() {
        daily = std::make_unique<DailyQuestController>(ui, tables.get(), &inventory, ui, &*statistics,
                                                       quests.GetDailyQuestModel(), &progress, &store, &random);
    }
    void CreateWeekly() {
        weekly = std::make_unique<WeeklyQuestController>(ui, tables.get(), &inventory, ui, &*statistics,
                                                         quests.GetWeeklyQuestModel(), &progress, &store, &random);
    }
    PeriodicalQuestsModel& Daily() { return *quests.GetDailyQuestModel(); }
    // Ids in the section's own order. A daily draw fills it in slot order, so with all slots
    // filled index 0 is slot 1.
    std::vector<std::string> Held(PeriodicalQuestsModel& section) const {
        std::vector<std::string> ids;
        for (const auto& quest : section.BaseQuests)
            ids.push_back(quest->QuestID);
        return ids;
    }
    // Returns the table's own element, not a copy, which lets tests compare its address with what
    // GetDataForSlot returns. Daily rows are searched first and would win over a weekly row of the
    // same id; an unknown id throws and fails the test.
    const PeriodicalQuestData& Row(const std::string& id) const {
        for (const auto& row : tables->DailyQuestData)
            if (row.Id() == id)
                return row;
        for (const auto& row : tables->WeeklyQuestData)
            if (row.Id() == id)
                return row;
        throw std::logic_error("no quest row " + id);
    }
    std::int32_t Emeralds() const { return inventory.GetCarrencyCount(CurrencyType::Emerald, 0); }

    // Declared first, so the clock and zone are in place before the other members are built and
    // outlast them all.
    Halvo::Testing::Scenario scenario;
    std::optional<TablesTest::PriceParserStandIn> parser;
    TablesTest::SampleInventory sample;
    // A reference to the owning pointer itself, bound before Start runs, so it sees the tables
    // that Start puts there. This and the next two need sample declared above them.
    std::unique_ptr<MetagameData>& tables = sample.tables;
    Inventory::Inventory& inventory = sample.inventory;
    GameProgressModel& progress = sample.progress;
    QuestsModel quests;
    StoreStatisticsModel store;
    // Shared by both controllers, so what one draws can shift what the other draws after it. The
    // fixed seed makes each run repeat.
    Runtime::Random random{20261230};
    std::optional<QuestStatistics> statistics;
    Engine::SceneObject* map = nullptr;
    TablesTest::SamplePerks* perks = nullptr;
    UI::Metagame::MetaGameUIController* ui = nullptr;
    // Index 0 is slot 1. An entry is empty from the layout until its slot's first record arrives,
    // and a new layout empties them all again.
    std::vector<std::optional<QuestSlotInfo>> slots;
    // The controllers come last so that they are destroyed first, ahead of everything they were
    // given pointers to.
    std::unique_ptr<DailyQuestController> daily;
    std::unique_ptr<WeeklyQuestController> weekly;
};

// The refresh time is strictly later than now: on Monday 4 January both 00:00 and 08:00 give
// Monday 11 January, and a daily section created exactly at midnight waits a full day.
TEST_F(PeriodicalQuestControllerTest, EachSectionRefreshesAtItsNextLocalMidnight) {
    Begin();
    struct Case {
        const char* name;
        bool weeklySection;
        DateTime now;
        DateTime expected;
    };
    const Case cases[] = {
        {"weekly on Sunday evening: the next day", true, Local(2027, 1, 3, 20), Local(2027, 1, 4, 0)},
        {"weekly on Monday morning: the following Monday", true, Local(2027, 1, 4, 8), Local(2027, 1, 11, 0)},
        {"weekly on Monday at midnight: a week ahead", true, Local(2027, 1, 4, 0), Local(2027, 1, 11, 0)},
        {"weekly on Saturday", true, Local(2027, 1, 2, 13), Local(2027, 1, 4, 0)},
        {"weekly on Wednesday", true, Local(2026, 12, 30, 1), Local(2027, 1, 4, 0)},
        {"daily a minute before midnight", false, Local(2026, 12, 31, 23, 59), Local(2027, 1, 1, 0)},
        {"daily at midnight", false, Local(2027, 1, 1, 0), Local(2027, 1, 2, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetLocal(c.now);
        // The cases also step back in time, from 4 to 2 January, so a refresh time left by an
        // earlier case must not be found by the next controller.
        quests.Clear();
        if (c.weeklySection) {
            CreateWeekly();
            EXPECT_EQ(quests.GetWeeklyQuestModel()->RefreshTime(), c.expected);
            weekly->Dispose();
        } else {
            CreateDaily();
            EXPECT_EQ(Daily().RefreshTime(), c.expected);
            daily->Dispose();
        }
    }
}

// Drawn at 23:30, the section is due at 00:00. A refresh at 23:59 changes nothing, one at exactly
// 00:00 draws again and moves the due time on to 1 January.
TEST_F(PeriodicalQuestControllerTest, TheDailySectionTurnsOverAtMidnightAndNotBefore) {
    Begin();
    FinishMissions(6);
    SetLocal(Local(2026, 12, 30, 23, 30));
    CreateDaily();
    const std::vector<std::string> first = Held(Daily());
    // A new draw could pick the same ids by chance, so this progress is what tells kept quests
    // from redrawn ones.
    Daily().BaseQuests[0]->Count = 1;

    SetLocal(Local(2026, 12, 30, 23, 59));
    // False respects the due time; the tests below pass true to draw at once whatever the clock
    // says.
    daily->ForceRefresh(false);
    EXPECT_EQ(Held(Daily()), first);
    EXPECT_EQ(Daily().BaseQuests[0]->Count, 1) << "the same quests, their progress kept";

    SetLocal(Local(2026, 12, 31, 0, 0));
    daily->ForceRefresh(false);
    EXPECT_EQ(Daily().BaseQuests[0]->Count, 0) << "a new draw";
    EXPECT_EQ(Daily().RefreshTime(), Local(2027, 1, 1, 0));
}

// An empty section is filled from rows whose start flag is 1. The daily ids can be pinned because
// each slot has a single such row; for the weekly section just the flag is checked.
TEST_F(PeriodicalQuestControllerTest, TheFirstDrawTakesStartRowsOnlyOnePerSlot) {
    Begin();
    FinishMissions(6);
    CreateDaily();
    EXPECT_EQ(Held(Daily()), (std::vector<std::string>{"Daily_01", "Daily_04", "Daily_07", "Daily_10"}))
        << "the sample's one start row of each slot";
    CreateWeekly();
    for (const auto& quest : quests.GetWeeklyQuestModel()->BaseQuests)
        EXPECT_EQ(Row(quest->QuestID).StartQuest(), 1) << quest->QuestID;
}

// A second advertising row in slot 2, so that a free player's draws could hold two were the slot not reserved.
TEST_F(PeriodicalQuestControllerTest, DrawsKeepOneSlotForAnAdvertOnlyForAFreePlayerAndNeverShareACategory) {
    Begin([](MetagameData& data) {
        data.DailyQuestData.push_back(DailyRow({"Adverts_2", 2, 14, QuestType::Advertising, 2}));
    });
    FinishMissions(6);
    CreateDaily();
    // The free player has to come first, since PlayerPay is not undone within the test.
    for (const bool paid : {false, true}) {
        SCOPED_TRACE(paid ? "paying player" : "free player");
        if (paid)
            store.PlayerPay();
        std::set<std::size_t> advertSlots;
        std::set<std::string> drawn;
        // Enough draws for an advert to turn up in both slots that can hold one; the seed keeps
        // the outcome the same from run to run.
        for (int draw = 0; draw < 60; ++draw) {
            daily->ForceRefresh(true);
            ASSERT_EQ(Daily().BaseQuests.size(), 4u) << "every slot has an ordinary row to fall back on";
            std::set<std::int32_t> categories;
            std::size_t adverts = 0;
            for (std::size_t slot = 0; slot < 4; ++slot) {
                const PeriodicalQuestData& row = Row(Daily().BaseQuests[slot]->QuestID);
                drawn.insert(row.Id());
                EXPECT_EQ(row.Slot(), static_cast<std::int32_t>(slot) + 1) << "slot order";
                // insert reports false when the category is already in the set, that is, when two
                // slots of one draw share it.
                EXPECT_TRUE(categories.insert(row.Category()).second) << "category " << row.Category() << " twice";
                if (row.GetQuestType() == QuestType::Advertising) {
                    ++adverts;
                    advertSlots.insert(slot);
                }
            }
            EXPECT_LE(adverts, 1u);
        }
        if (paid) {
            EXPECT_TRUE(advertSlots.empty());
        } else {
            // Zero-based indexes, so 1 and 3 are slots 2 and 4. The added Adverts_2 row is what
            // makes slot 2 possible.
            EXPECT_EQ(advertSlots, (std::set<std::size_t>{1, 3})) << "the slots holding an advertising row";
        }
        EXPECT_TRUE(drawn.contains("Daily_03")) << "later draws use every row, not only the start rows";
    }
}

TEST_F(PeriodicalQuestControllerTest, TheSameSeedDrawsTheSameQuests) {
    Begin();
    FinishMissions(6);
    std::vector<std::vector<std::string>> runs;
    for (int run = 0; run < 2; ++run) {
        // Reset before the controller is built, because its first draw uses the generator too.
        // Clearing the section makes both runs start with that draw.
        random.InitState(7);
        quests.Clear();
        CreateDaily();
        std::vector<std::string> held;
        for (int draw = 0; draw < 5; ++draw) {
            daily->ForceRefresh(true);
            for (const auto& id : Held(Daily()))
                held.push_back(id);
        }
        daily->Dispose();
        runs.push_back(held);
    }
    EXPECT_EQ(runs[0], runs[1]);
}

// A mission quest needs at least its target still unplayed. Research is stricter by one level: for
// a target of 2, three levels left will do and two will not, which fits the count that drops one
// row per item, 3 - 1 = 2 against 2 - 1 = 1.
TEST_F(PeriodicalQuestControllerTest, AQuestIsDrawnOnlyWhileEnoughIsLeftToDo) {
    Begin();
    CreateDaily();
    // The cases subtract up to 3 from this unsigned count, so the sample needs at least three
    // storyline missions.
    const auto total = tables->StorylineMissions.size();
    // Every research done but `left` levels of the gold research.
    const auto researchLeft = [this](std::int32_t left) {
        for (const auto* item : tables->GetGameItems())
            if (item->GetItemType() == MetagameTablesData::ItemType::ResearchItem) {
                const auto rows = static_cast<std::int32_t>(item->ItemDataList().size());
                // The amount held is the number of levels done: holding as many as there are rows
                // finishes an item, and rows - 2 leaves two levels.
                TablesTest::Hold(inventory, item->ID(), item->ID() == "Research_Gold" ? rows - left : rows);
            }
    };
    struct Case {
        const char* name;
        QuestType type;
        std::int32_t target;
        std::function<void()> state;
        bool valid;
    };
    const Case cases[] = {
        {"three missions wanted, two unplayed", QuestType::MissionComplete, 3, [&] { FinishMissions(total - 2); },
         false},
        {"three missions wanted, three unplayed", QuestType::MissionComplete, 3,
         [&] {
             // FinishMissions never shrinks the list, and the case before left one mission more
             // than this one wants.
             progress.StorylineFinishedMissions.clear();
             FinishMissions(total - 3);
         },
         true},
        {"two research levels wanted, two left", QuestType::Research, 2, [&] { researchLeft(2); }, false},
        {"two research levels wanted, three left", QuestType::Research, 2, [&] { researchLeft(3); }, true},
        {"a kind without a condition", QuestType::KillEnemy, 1000, [] {}, true},
    };
    // State carries over from case to case, so their order matters, also for the counts checked
    // after the loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.state();
        EXPECT_EQ(daily->IsValidQuest(DailyRow({"q", 1, 1, c.type, c.target})), c.valid);
    }
    // Still sees the last research case, with three gold levels left and every other research item
    // done.
    EXPECT_EQ(daily->GetUpgradeCount(MetagameTablesData::ItemType::ResearchItem, false), 3);
    EXPECT_EQ(daily->GetUpgradeCount(MetagameTablesData::ItemType::ResearchItem, true), 2)
        << "one row fewer per item, never below 0";
}

TEST_F(PeriodicalQuestControllerTest, AnOutOfReachRowIsNeitherDrawnNorAReplacement) {
    Begin([](MetagameData& data) {
        data.DailyQuestData = {DailyRow({"Start", 1, 1, QuestType::KillEnemy, 5, 1}),
                               DailyRow({"Missions", 1, 2, QuestType::MissionComplete, 1000}),
                               DailyRow({"Later", 1, 3, QuestType::KillEnemy, 5, 0, 3})};
    });
    CreateDaily();
    ASSERT_EQ(Held(Daily()), (std::vector<std::string>{"Start"}));
    // Category 1 is excluded, which rules out Start; Missions asks for 1000 missions and Later
    // needs three finished, so no row remains.
    EXPECT_EQ(daily->GetDataForSlot(1, {1}, false), nullptr) << "too many missions asked, too few finished";
    FinishMissions(3);
    EXPECT_EQ(daily->GetDataForSlot(1, {1}, false), &Row("Later"));
    // Asks for an advert with category 3 excluded. Start is returned although it is a start row,
    // so the flag does not bar a row from later use.
    EXPECT_EQ(daily->GetDataForSlot(1, {3}, true), &Row("Start")) << "no advertising row: an ordinary one";
    EXPECT_EQ(daily->GetDataForSlot(2, {}, false), nullptr) << "no row for the slot";
}

TEST_F(PeriodicalQuestControllerTest, AReRollChargesOnlyWhenItHasAReplacement) {
    // Slot 1 has nothing to offer after its first draw: its rows need five missions.
    Begin([](MetagameData& data) {
        data.DailyQuestData = {DailyRow({"Start_1", 1, 1, QuestType::KillEnemy, 5, 1, 5}),
                               DailyRow({"Later_1", 1, 2, QuestType::KillEnemy, 5, 0, 5}),
                               DailyRow({"Start_2", 2, 3, QuestType::KillEnemy, 5, 1}),
                               DailyRow({"Same_category", 2, 1, QuestType::KillEnemy, 5}),
                               DailyRow({"Other_2", 2, 4, QuestType::KillEnemy, 5}),
                               DailyRow({"Advert_2", 2, 5, QuestType::Advertising, 5})};
    });
    TablesTest::Hold(inventory, "Currency_Emerald", 200);
    CreateDaily();
    // Start_1 is held although its five missions are not finished: the first draw goes by the
    // start flag, while a replacement must meet the requirement.
    ASSERT_EQ(Held(Daily()), (std::vector<std::string>{"Start_1", "Start_2"}));
    Daily().BaseQuests[1]->Count = 4;

    daily->TryRefreshQuest("Start_1");
    EXPECT_EQ(Emeralds(), 200) << "no replacement, no charge";
    EXPECT_EQ(Held(Daily()), (std::vector<std::string>{"Start_1", "Start_2"}));

    std::set<std::string> replacements;
    // Twelve re-rolls at 10 emeralds take 120 of the 200, so none fails for lack of money.
    // Same_category stays out because Start_1 holds category 1 in slot 1.
    for (int reroll = 0; reroll < 12; ++reroll) {
        ASSERT_TRUE(slots.at(1).has_value());
        // Uses the action carried by the pushed record, as the window would, where the call above
        // goes to the controller by id.
        slots[1]->RefreshQuest();
        replacements.insert(Daily().BaseQuests[1]->QuestID);
        EXPECT_EQ(Daily().BaseQuests[1]->Count, 0) << "the quest starts over";
        EXPECT_EQ(slots[1]->Name, Row(Daily().BaseQuests[1]->QuestID).Name()) << "its slot is pushed";
    }
    EXPECT_EQ(Emeralds(), 200 - 12 * 10) << "the sample's ten emeralds each";
    EXPECT_EQ(replacements, (std::set<std::string>{"Start_2", "Other_2"}))
        << "never the held quest's category nor an advert; the same row may come back";

    TablesTest::Hold(inventory, "Currency_Emerald", 0);
    const std::string held = Daily().BaseQuests[1]->QuestID;
    daily->TryRefreshQuest(held);
    EXPECT_EQ(Daily().BaseQuests[1]->QuestID, held) << "without emeralds nothing is re-rolled";
}

TEST_F(PeriodicalQuestControllerTest, TheStopAdvertisingPerkCountsAdvertsDoneUntilTheSectionIsDisposed) {
    Begin([](MetagameData& data) {
        data.DailyQuestData = {DailyRow({"Kill", 1, 1, QuestType::KillEnemy, 5, 1}),
                               DailyRow({"Advert", 2, 2, QuestType::Advertising, 3, 1})};
    });
    CreateDaily();
    ASSERT_EQ(Held(Daily()), (std::vector<std::string>{"Kill", "Advert"}));
    const auto* perk = MetagameTablesData::FindGameBuff(tables->GameBuffsData, GameBuffType::StopAdvertising);
    ASSERT_NE(perk, nullptr);
    // The signal fills the advert quest from 0 to its target of 3 and leaves the kill quest alone.
    perk->ActivationAction(false);
    EXPECT_EQ(Daily().BaseQuests[1]->Count, 3) << "also when the perk signals a switch-off";
    EXPECT_EQ(Daily().BaseQuests[0]->Count, 0);
    ASSERT_TRUE(slots.at(1).has_value());
    EXPECT_EQ(slots[1]->PeriodicalQuestSlotCurrencyCount, 3) << "its slot is pushed";

    daily->Dispose();
    // Back to 0, so that a handler still attached would show by raising the count again.
    Daily().BaseQuests[1]->Count = 0;
    perk->ActivationAction(true);
    EXPECT_EQ(Daily().BaseQuests[1]->Count, 0);
    // The perk belongs to the tables and outlives the controller, so a handler left on it would
    // call into a disposed section.
    EXPECT_EQ(perk->actions().activationCount(), 0u);
}

// Neither controller is handed the other; the statistics object is among the things they share.
// Taking the reward marks the daily quest completed and adds one to the weekly quest, which merely
// reaching the target is not shown to do.
TEST_F(PeriodicalQuestControllerTest, TakingADailyQuestCountsForTheWeeklyQuestsOfCompletedDailies) {
    Begin();
    CreateWeekly();
    CreateDaily();
    PeriodicalQuestModel* weeklyDailies = nullptr;
    for (const auto& quest : quests.GetWeeklyQuestModel()->BaseQuests)
        if (quest->QuestType == QuestType::CompleteDailyQuest)
            weeklyDailies = quest.get();
    ASSERT_NE(weeklyDailies, nullptr) << "the sample's first weekly start row";
    // Written straight into the model, which pushes nothing, so ForceRefreshSlots is needed before
    // the slot's record is used.
    Daily().BaseQuests[0]->Count = Daily().BaseQuests[0]->CompleteCount;
    daily->ForceRefreshSlots();
    ASSERT_TRUE(slots.at(0).has_value());
    ASSERT_TRUE(slots[0]->TakeCurrencyReward);
    slots[0]->TakeCurrencyReward({});
    EXPECT_TRUE(Daily().BaseQuests[0]->Completed);
    EXPECT_EQ(weeklyDailies->Count, 1);
}

} // namespace
} // namespace Metagame::Quests
