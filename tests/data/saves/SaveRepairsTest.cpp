/*
 * Checks the repairs made to a loaded state at start-up: missing levels and currencies, counts out
 * of range, chest timers and missions that left the tables. Each test fills a SaveLoadData, builds
 * an Inventory over its inventory model, runs the repairs and reads the result back from the
 * state. The state has to be filled before the inventory is initialised, and a test that assigns a
 * new state has to build the inventory again. Expected values come from the sample tables where
 * they can, so most checks follow the tables when these change.
 */
#include "tests/common/BuildPaths.h"
#include "tests/data/inventory/InventoryTestSupport.h"
#include "tests/data/saves/SavesTestSupport.h"

#include "data/saves/SaveRepairs.h"

#include <gtest/gtest.h>

namespace Data::Testing {
namespace {

using Metagame::ChestSlotModel;
using Metagame::MetagameTablesData::ItemType;
using Metagame::MetagameTablesData::InventoryItems::InventoryItem;

class SaveRepairsTest : public ::testing::Test {
protected:
    // The inventory built over the state as at start-up; the held entries keep the start items out.
    void Build(const std::vector<std::pair<std::string, std::int32_t>>& held) {
        for (const auto& [id, count] : held) {
            state.GetInventory()->Items().push_back(std::make_shared<InventoryItem>(id, count));
        }
        // Works on the state's own inventory model, so what a repair changes through it is what
        // Count reads from the state.
        inventory = std::make_unique<Metagame::Inventory::Inventory>(*state.GetInventory());
        inventory->Initialization(*state.GetGameProgress(), tables, *state.GetUpgradeStatisticsModel(),
                                  *state.GetStorylineStatisticsModel(), *state.GetResearchModel(), nullptr, nullptr);
    }
    // FixSave comes first: it puts current ids in place of unknown missions, and FixBrokenSave
    // derives a missing level from the last finished mission. FixBrokenSave takes the tables by
    // pointer because it accepts null.
    void Repair() {
        SaveRepairs::FixSave(state, *inventory, tables);
        SaveRepairs::FixBrokenSave(state, *inventory, &tables);
    }
    // The first item of the type gives the id. A missing type fails the test but still returns,
    // because ADD_FAILURE doesn't leave the function.
    std::string IdOf(ItemType type) const {
        for (const auto* item : tables.GetGameItems()) {
            if (item->GetItemType() == type) {
                return item->ID();
            }
        }
        ADD_FAILURE() << "no item of the type in the sample tables";
        return {};
    }
    std::int32_t Count(ItemType type) const { return state.GetInventory()->CountById(IdOf(type)); }
    // Ids of the rows from up to, but not including, from + count: Missions(0, 5) gives rows 0 to
    // 4. A row past the table throws from at().
    std::vector<std::string> Missions(std::size_t from, std::size_t count) const {
        std::vector<std::string> ids;
        for (std::size_t i = from; i < from + count; ++i) {
            ids.push_back(tables.StorylineMissions.at(i).ID());
        }
        return ids;
    }
    std::vector<std::string>& Finished() { return state.GetGameProgress()->StorylineFinishedMissions; }

    Halvo::Testing::TestWorld world;
    Engine::TestDataRoot root;
    std::shared_ptr<std::vector<Reported>> received = RecordingBackEnd::Install();
    // A reference, so a change made through it would not stay within one test. The test that needs
    // a different catalogue imports its own.
    Metagame::MetagameTablesData::MetagameData& tables = Metagame::Inventory::Testing::SampleTables();
    SaveLoadData state;
    std::unique_ptr<Metagame::Inventory::Inventory> inventory;
};

TEST_F(SaveRepairsTest, NewPlayerGetsALevelCurrenciesAndOneSpin) {
    // Any held entry will do to keep the start items out; this one leaves the player without a
    // level, as the next line confirms.
    Build({{"Currency_Herbage", 5}});
    ASSERT_EQ(Count(ItemType::CurrencyPlayerLevel), 0);
    Repair();
    EXPECT_EQ(Count(ItemType::CurrencyPlayerLevel), 1);
    EXPECT_EQ(Count(ItemType::CurrencyEmerald), 500);
    EXPECT_EQ(Count(ItemType::CurrencyGold), 2000);
    EXPECT_EQ(Count(ItemType::CurrencyLotteryTickets), tables.GetSettingIntParametr("LotteryOneSpinPrice", 0));
    // A second start-up finds nothing to repair.
    const std::string repaired = Runtime::ToJson(state);
    Repair();
    // Comparing the whole state as JSON catches a second repair anywhere in it, not just in the
    // currencies.
    EXPECT_EQ(Runtime::ToJson(state), repaired);
}

// A player without a level gets the level of the story progress; currencies only where none is held.
TEST_F(SaveRepairsTest, LevelFromStoryProgress) {
    const std::size_t rows = tables.StorylineMissions.size();
    struct Case {
        const char* name;
        std::vector<std::string> finished;
        std::int32_t level;
    };
    // The level is that of the row after the last finished mission: rows 0 to 4 finished gives the
    // requirement of row 5. The last row has no successor, so its own requirement is used. That
    // case holds just two ids, which shows that the place of the last id in the table matters and
    // not how many are finished. An unknown last id gives no level at all.
    const std::vector<Case> cases = {
        {"five missions", Missions(0, 5), tables.StorylineMissions[5].PlayerLevelRequirement()},
        {"the table's last row",
         {Missions(0, 1)[0], Missions(rows - 1, 1)[0]},
         tables.StorylineMissions[rows - 1].PlayerLevelRequirement()},
        {"one mission", Missions(0, 1), 1},
        {"a last mission not in the table", {Missions(0, 1)[0], "gone"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state = SaveLoadData();
        Finished() = c.finished;
        Build({{IdOf(ItemType::CurrencyEmerald), 7}});
        // FixSave is left out on purpose of the last case: it would replace "gone", at index 1,
        // with the id of row 1, and the unknown mission would be lost before the level is worked
        // out.
        SaveRepairs::FixBrokenSave(state, *inventory, &tables);
        EXPECT_EQ(Count(ItemType::CurrencyPlayerLevel), c.level);
        EXPECT_EQ(Count(ItemType::CurrencyEmerald), 7);
        // Gold is filled in along with a level, so the case that ends without a level gets none.
        // The 7 emeralds are held and stay as they are in each case.
        EXPECT_EQ(Count(ItemType::CurrencyGold), c.level == 0 ? 0 : 2000);
    }
}

// No currency stays below 0, the level included: a negative level counts as none, and a currency brought back to 0
// is one the player holds none of.
TEST_F(SaveRepairsTest, NegativeLevelAndCurrenciesComeBackToTheirFloor) {
    struct Case {
        const char* name;
        std::int32_t level, gold, emeralds;
        std::int32_t expectedLevel, expectedGold, expectedEmeralds;
    };
    // In the first case the level goes from -3 to 0, counts as missing and becomes 1; gold and
    // emeralds also reach 0 and then get their starting amounts. In the second the level is held,
    // so gold stops at 0. INT32_MIN has no positive counterpart in 32 bits, so raising it by its
    // negated count would overflow.
    const Case cases[] = {
        {"a negative level is no level", -3, -5000, -1, 1, 2000, 500},
        {"a player with a level gets no currencies", 5, -5000, 7, 5, 0, 7},
        {"the lowest counts", INT32_MIN, INT32_MIN, INT32_MIN, 1, 2000, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state = SaveLoadData();
        Build({{IdOf(ItemType::CurrencyPlayerLevel), c.level},
               {IdOf(ItemType::CurrencyGold), c.gold},
               {IdOf(ItemType::CurrencyEmerald), c.emeralds}});
        Repair();
        EXPECT_EQ(Count(ItemType::CurrencyPlayerLevel), c.expectedLevel);
        EXPECT_EQ(Count(ItemType::CurrencyGold), c.expectedGold);
        EXPECT_EQ(Count(ItemType::CurrencyEmerald), c.expectedEmeralds);
    }
}

TEST_F(SaveRepairsTest, ACatalogueWithoutALevelItemStillGivesTheStartingCurrencies) {
    const std::unique_ptr<Metagame::MetagameTablesData::MetagameData> withoutLevel = [] {
        TablesTest::PriceParserStandIn parser;
        auto imported = Metagame::MetagameTablesData::Import::MetagameDataImport::Import(
            std::filesystem::path(BuildPaths::SourceDir) / "tables/MetagameData");
        // ASSERT_TRUE can't stand here: it returns without a value, and this lambda has to return
        // the tables.
        EXPECT_TRUE(imported.Ok()) << imported.message();
        auto data = std::move(imported.value().data);
        // Erasing shifts the rows behind it, so it comes before InitBaseData and before
        // GetGameItems hands out pointers to items.
        std::erase_if(data->GameItemsTable,
                      [](const auto& item) { return item.GetItemType() == ItemType::CurrencyPlayerLevel; });
        data->InitBaseData(nullptr);
        return data;
    }();
    for (const auto* item : withoutLevel->GetGameItems()) {
        ASSERT_NE(item->GetItemType(), ItemType::CurrencyPlayerLevel);
    }
    // Held at 0, which keeps the start items out.
    for (const ItemType currency : {ItemType::CurrencyGold, ItemType::CurrencyEmerald}) {
        state.GetInventory()->Items().push_back(std::make_shared<InventoryItem>(IdOf(currency), 0));
    }
    // Build would initialise the inventory with the sample tables, which do have a level item, so
    // the same steps are repeated with the reduced ones.
    inventory = std::make_unique<Metagame::Inventory::Inventory>(*state.GetInventory());
    inventory->Initialization(*state.GetGameProgress(), *withoutLevel, *state.GetUpgradeStatisticsModel(),
                              *state.GetStorylineStatisticsModel(), *state.GetResearchModel(), nullptr, nullptr);
    SaveRepairs::FixBrokenSave(state, *inventory, withoutLevel.get());
    EXPECT_EQ(Count(ItemType::CurrencyEmerald), 500);
    EXPECT_EQ(Count(ItemType::CurrencyGold), 2000);
}

TEST_F(SaveRepairsTest, LevelAboveTheTableDropsToItsLastRow) {
    const auto rows = static_cast<std::int32_t>(tables.PlayerLevels.size());
    // Levels count from 1, so a level equal to the number of rows is the highest valid one and
    // stays. Thirty above it drops to that same level.
    for (const std::int32_t level : {rows + 30, rows}) {
        state = SaveLoadData();
        Build({{IdOf(ItemType::CurrencyPlayerLevel), level}, {IdOf(ItemType::CurrencyGold), 0}});
        Repair();
        EXPECT_EQ(Count(ItemType::CurrencyPlayerLevel), rows) << level;
        EXPECT_EQ(Count(ItemType::CurrencyGold), 0) << "a player with a level gets no currencies";
    }
}

TEST_F(SaveRepairsTest, LevelOneAfterThreeMissionsGetsTheLevelsExperience) {
    const std::int32_t experience = tables.PlayerLevels.front().Experience();
    // The first row's experience is a floor, not a fixed value: 50 below is raised to it, 5 above
    // is kept.
    for (const auto& [held, expected] :
         {std::pair{experience - 50, experience}, std::pair{experience + 5, experience + 5}}) {
        state = SaveLoadData();
        Finished() = Missions(0, 3);
        Build({{IdOf(ItemType::CurrencyPlayerLevel), 1}, {IdOf(ItemType::CurrencyPlayerExperience), held}});
        Repair();
        EXPECT_EQ(Count(ItemType::CurrencyPlayerExperience), expected) << held;
    }
}

TEST_F(SaveRepairsTest, AtMostOneChestUnlocksAndNoneInAnEmptySlot) {
    const std::int64_t now = Runtime::DateTime::Now().Ticks();
    const std::int64_t future = now + Runtime::TimeSpan::TicksPerHour;
    // Slot 0 is already past its time and keeps it. Slot 1 is the first still unlocking and keeps
    // its time, so slot 2 is set to 0. Slot 3 has no item and is set to 0 whatever its time. An
    // hour ahead leaves room for the test to run before the timers pass.
    state.GetChests()->Chests = std::vector<ChestSlotModel>{
        {0, "Chest_Common", now - 1}, {1, "Chest_Common", future}, {2, "Chest_Common", future}, {3, "", future}};
    Build({{IdOf(ItemType::CurrencyPlayerLevel), 1}});
    Repair();
    std::vector<std::int64_t> ticks;
    for (const ChestSlotModel& slot : *state.GetChests()->Chests) {
        ticks.push_back(slot.UnlockedTicks);
    }
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{now - 1, future, 0, 0}));
}

TEST_F(SaveRepairsTest, MissionsNoLongerInTheTableTakeTheRowAtTheirPlace) {
    const std::size_t rows = tables.StorylineMissions.size();
    std::vector<std::string> finished = Missions(0, rows);
    finished[0] = "gone";
    // This id sits at index rows, where the table has no row to take its place, so it must be
    // kept. "gone" at index 0 becomes the id of row 0.
    finished.push_back("past the table");
    Finished() = finished;
    Build({{IdOf(ItemType::CurrencyPlayerLevel), 3}});
    SaveRepairs::FixSave(state, *inventory, tables);
    std::vector<std::string> expected = Missions(0, rows);
    expected.push_back("past the table");
    EXPECT_EQ(Finished(), expected);
}

TEST_F(SaveRepairsTest, LotteryTicketsOnlyBeforeTheFirstSpin) {
    const std::string tickets = IdOf(ItemType::CurrencyLotteryTickets);
    // With the first spin made, zero tickets are a valid count. Without this line FixSave would
    // bring them up to the price of one spin, as for the new player above.
    state.GetLotteryModel()->FirstSpin();
    Build({{tickets, 0}});
    SaveRepairs::FixSave(state, *inventory, tables);
    EXPECT_EQ(Count(ItemType::CurrencyLotteryTickets), 0);
}

TEST_F(SaveRepairsTest, NothingWithoutTables) {
    // An empty slot with a time is something the repair would reset, so the 5 that remains shows
    // that null tables stop it before the chests too.
    state.GetChests()->Chests = std::vector<ChestSlotModel>{{0, "", 5}};
    Build({{"Currency_Herbage", 5}});
    SaveRepairs::FixBrokenSave(state, *inventory, nullptr);
    EXPECT_EQ((*state.GetChests()->Chests)[0].UnlockedTicks, 5);
    EXPECT_EQ(Count(ItemType::CurrencyPlayerLevel), 0);
}

} // namespace
} // namespace Data::Testing
