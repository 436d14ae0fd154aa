/*
 * Tests the linking pass that runs over freshly read table rows and fills in what the tables leave
 * out: levels, orders, running totals, inherited packages, item types and indexes into other
 * tables. Most steps walk the rows in table order, compare each with its neighbours and hang it on
 * a catalogue entry with the same id. The catalogue points at the rows instead of copying them, so
 * the row vectors must stay in place while it is used. Row order matters, since levels and totals
 * follow from it.
 */
#include "data/tables/InitUtils.h"
#include "data/tables/LevelData.h"
#include "data/tables/RewardData.h"
#include "data/tables/StorylineMissionData.h"

#include "tests/common/TablesTestJson.h"
#include "tests/common/TablesTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Metagame::MetagameTablesData {
namespace {

using InventoryItems::EquipmentItem;
using InventoryItems::HeroEquip;
using InventoryItems::LaboratoryItem;
using PlayerHelpers::ChangeType;
using PlayerHelpers::PlayerHelperAbilityData;
using PlayerHelpers::PlayerHelperData;
using TablesTest::Read;

// The ids of an item's level rows, in level order.
std::vector<std::string> LevelIDs(const GameItemsDictionary& items, const std::string& id) {
    std::vector<std::string> names;
    // The id must be in the catalogue, as the result of Find is used unchecked.
    for (const InventoryItems::ItemData* row : items.Find(id)->ItemDataList()) {
        // Rows of one item share their id, so their names are what tells the levels apart.
        names.push_back(row->Name());
    }
    return names;
}

// The lists run in parallel, with one entry for each row of the table.
struct HelperCase {
    const char* name;
    std::vector<std::string> ids;
    std::vector<int> rarities;
    std::vector<int> levels;
    std::vector<int> maxLevels;
    std::vector<ChangeType> changes;
};

// Within a helper the level grows by one while the rarity stays, and holds when the rarity rises.
// The top level is the one reached by the last row of the same rarity. The change kind describes
// the step to the next row. So rarities 1, 2, 2, 3 give levels 1, 1, 2, 2, top levels 1, 2, 2, 2
// and the steps evolution, upgrade, evolution, none.
TEST(InitUtilsTest, HelperRaritiesGiveLevelsTopLevelsAndStepKinds) {
    const auto U = ChangeType::Upgrade;
    const auto E = ChangeType::Evolution;
    const auto N = ChangeType::None;
    const HelperCase cases[] = {
        {"one stage after another",
         {"owl", "owl", "owl", "owl", "owl"},
         {1, 1, 1, 2, 2},
         {1, 2, 3, 3, 4},
         {3, 3, 3, 4, 4},
         {U, U, E, U, N}},
        {"evolution keeps the level",
         {"owl", "owl", "owl", "owl"},
         {1, 2, 2, 3},
         {1, 1, 2, 2},
         {1, 2, 2, 2},
         {E, U, E, N}},
        {"a new helper starts over",
         {"owl", "owl", "cat", "cat", "cat"},
         {1, 1, 1, 2, 2},
         {1, 2, 1, 1, 2},
         {2, 2, 1, 2, 2},
         {U, N, E, U, N}},
    };
    for (const HelperCase& c : cases) {
        // Sized once and not grown later, because the catalogue keeps pointers to these rows.
        std::vector<PlayerHelperData> rows(c.ids.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i].SetID(c.ids[i]);
            rows[i].SetRare(c.rarities[i]);
        }
        GameItemsDictionary items;
        InitUtils::InitPlayerHelpers(items, rows);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].Level(), c.levels[i]) << c.name << " row " << i;
            EXPECT_EQ(rows[i].MaxLevel(), c.maxLevels[i]) << c.name << " row " << i;
            EXPECT_EQ(rows[i].GetChangeType(), c.changes[i]) << c.name << " row " << i;
            // The order is the position in the whole table and does not restart with a new helper.
            EXPECT_EQ(rows[i].Order(), static_cast<int>(i)) << c.name;
        }
        EXPECT_EQ(items.Find(c.ids.front())->GetItemType(), ItemType::PlayerHelperItem) << c.name;
    }
}

TEST(InitUtilsTest, HelperRowsInheritTheirHelpersPackageButNotAnotherHelpers) {
    auto rows = Read<std::vector<PlayerHelperData>>(R"([
        {"_id": "owl", "_rare": 1, "_assetBundle": "birds"}, {"_id": "owl", "_rare": 1, "_assetBundle": ""},
        {"_id": "owl", "_rare": 2, "_assetBundle": "big_birds"}, {"_id": "cat", "_rare": 1, "_assetBundle": ""}])");
    GameItemsDictionary items;
    InitUtils::InitPlayerHelpers(items, rows);
    // A blank package is filled from an earlier row of the same helper.
    EXPECT_EQ(rows[1].AssetBundle(), "birds");
    EXPECT_EQ(rows[2].AssetBundle(), "big_birds");
    // The row before belongs to the owl, so the cat's blank package stays blank.
    EXPECT_EQ(rows[3].AssetBundle(), "");
    EXPECT_EQ(items.Find("owl")->ItemDataList().size(), 3u);
}

TEST(InitUtilsTest, AbilityRowsCountTheCopiesOfEarlierUpgrades) {
    // Reading the price cells needs an installed price reader, so this comes before the linking
    // call.
    TablesTest::PriceParserStandIn prices;
    auto rows = Read<std::vector<PlayerHelperAbilityData>>(R"([
        {"_id": "claw", "_name": "Claw", "_upgradePrice": "owl_copies:10\nCurrency_Gold:500"},
        {"_id": "claw", "_upgradePrice": "owl_copies:20"},
        {"_id": "claw", "_upgradePrice": "owl_copies:30"},
        {"_id": "beak", "_upgradePrice": ""},
        {"_id": "beak", "_upgradePrice": "owl_copies:x"},
        {"_id": "beak", "_upgradePrice": "owl_copies:7"}])");
    GameItemsDictionary items;
    InitUtils::InitPlayerHelperAbilities(items, rows);

    // Each row holds the sum of the prices before it, not its own: 0, then 10, then 10 + 20 = 30.
    // The 500 gold in the first cell is not counted. For the beak the empty and the unreadable
    // cell add nothing, and its last price of 7 has no later row to count it.
    const int copies[] = {0, 10, 30, 0, 0, 0};
    const int levels[] = {1, 2, 3, 1, 2, 3};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].UpgradeCurrencyCount(), copies[i]) << "row " << i << ": empty and unreadable prices add 0";
        EXPECT_EQ(rows[i].Level(), levels[i]) << "row " << i;
        EXPECT_EQ(rows[i].MaxLevel(), 3) << "row " << i;
    }
    const auto* claw = items.Find("claw");
    ASSERT_NE(claw, nullptr);
    // Just the first row carries a name, and that is the one the catalogue entry gets.
    EXPECT_EQ(claw->Name(), "Claw");
    EXPECT_EQ(claw->GetItemType(), ItemType::PlayerHelperAbilityItem);
    EXPECT_EQ(claw->ItemDataList().size(), 3u);
}

// No reader is installed here, so this test depends on earlier ones not leaving theirs behind.
TEST(InitUtilsTest, WithoutAPriceReaderAbilityLinkingSaysWhatToInstall) {
    auto rows = Read<std::vector<PlayerHelperAbilityData>>(R"([{"_id": "claw", "_upgradePrice": "a:1"}])");
    GameItemsDictionary items;
    try {
        InitUtils::InitPlayerHelperAbilities(items, rows);
        // Without this the test would pass silently if nothing were thrown.
        FAIL() << "expected a logic error";
    } catch (const std::logic_error& error) {
        // The message has to name the call that cures the problem.
        EXPECT_NE(std::string(error.what()).find("InventoryPriceParser::Set"), std::string::npos) << error.what();
    }
}

// Alesha's weapons: item A (3 levels), then item B (2 levels); then Dobrynya's weapons.
const char* const EquipmentTable = R"([
    {"Equips": [{"Items": [
        {"_id": "A", "_name": "A1", "_paramValue": 10, "_power": 1, "_amountCards": 2, "_bonusValue": 99,
         "_bonusPower": 9, "_assetBundle": "swords"},
        {"_id": "A", "_name": "A2", "_paramValue": 15, "_power": 3, "_amountCards": 3, "_bonusValue": 99,
         "_assetBundle": ""},
        {"_id": "A", "_name": "A3", "_paramValue": 25, "_power": 6, "_amountCards": 4, "_bonusValue": 99,
         "_bonusPower": 7, "_assetBundle": ""},
        {"_id": "B", "_name": "B1", "_paramValue": 1, "_amountCards": 5, "_assetBundle": ""},
        {"_id": "B", "_name": "B2", "_paramValue": 4, "_amountCards": 1, "_assetBundle": "axes"}]}]},
    {"Equips": [{"Items": [{"_id": "D", "_name": "D1", "_paramValue": 2}]}]}])";

struct EquipmentCase {
    int order;
    float min;
    float max;
    float bonusValue;
    float bonusPower;
    // Cards of all earlier rows in the same slot list, across item borders.
    int beforeCards;
    const char* assetBundle;
};

// Item A has the values 10, 15 and 25, so its range is 10 to 25 and its gains are 5 and 10. Its
// powers 1, 3 and 6 give gains of 2 and 3. Gains overwrite what the table says except on the last
// level, which has no successor and keeps 99 and 7. Item B starts a new range from 1 to 4, with a
// gain of 3.
TEST(InitUtilsTest, EquipmentRowsTakeOrderRangeGainsAndPackageFromTheirNeighbours) {
    auto heroes = Read<std::vector<HeroEquip>>(EquipmentTable);
    GameItemsDictionary items;
    InitUtils::InitEquipmentItems(items, heroes);

    const std::vector<EquipmentItem>& rows = heroes[0].Equips[0].Items;
    // The card totals run on as 0, 2, 2 + 3 = 5, 5 + 4 = 9 and 9 + 5 = 14. B1 keeps a blank
    // package, because "swords" belongs to another item and "axes" comes after it.
    const EquipmentCase expected[] = {
        {0, 10, 25, 5, 2, 0, "swords"}, {0, 10, 25, 10, 3, 2, "swords"}, {0, 10, 25, 99, 7, 5, "swords"},
        {1, 1, 4, 3, 0, 9, ""},         {1, 1, 4, 0, 0, 14, "axes"},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const EquipmentCase& e = expected[i];
        EXPECT_EQ(rows[i].Order(), e.order) << rows[i].Name();
        EXPECT_FLOAT_EQ(rows[i].MinValue(), e.min) << rows[i].Name();
        EXPECT_FLOAT_EQ(rows[i].MaxValue(), e.max) << rows[i].Name();
        EXPECT_FLOAT_EQ(rows[i].BonusValue(), e.bonusValue) << rows[i].Name() << ": the last level keeps its own";
        EXPECT_FLOAT_EQ(rows[i].BonusPower(), e.bonusPower) << rows[i].Name();
        EXPECT_EQ(rows[i].BeforeAmountCards(), e.beforeCards) << rows[i].Name() << ": counts across the items";
        EXPECT_EQ(rows[i].AssetBundle(), e.assetBundle) << rows[i].Name() << ": inherited within an item only";
    }
    EXPECT_EQ(LevelIDs(items, "A"), (std::vector<std::string>{"A1", "A2", "A3"}));
    // The equipment table holds no item types; they follow from the position of the hero and the
    // slot.
    EXPECT_EQ(items.Find("A")->GetItemType(), ItemType::AleshaWeaponItem);
    EXPECT_EQ(items.Find("D")->GetItemType(), ItemType::DobrynyaWeaponItem) << "the second hero is Dobrynya";
    EXPECT_EQ(heroes[1].Equips[0].Items[0].Order(), 0) << "each slot list counts its items from 0";
}

// Rows of one item need not be adjacent here: each joins the list of its own id, while the card
// totals are kept for each card type.
TEST(InitUtilsTest, InterleavedLaboratoryRowsKeepTheirOwnLevelsAndShareCardTotals) {
    auto rows = Read<std::vector<LaboratoryItem>>(R"([
        {"_id": "bomb", "_name": "bomb1", "_itemType": 32, "_cardItemType": 23, "_amountCards": 5},
        {"_id": "fire", "_name": "fire1", "_itemType": 32, "_cardItemType": 23, "_amountCards": 7},
        {"_id": "heal", "_name": "heal1", "_itemType": 31, "_cardItemType": 22, "_amountCards": 4},
        {"_id": "bomb", "_name": "bomb2", "_itemType": 32, "_cardItemType": 23, "_amountCards": 1},
        {"_id": "fire", "_name": "fire2", "_itemType": 32, "_cardItemType": 23, "_amountCards": 2}])");
    GameItemsDictionary items;
    // A null first argument is accepted; the icon wrappers are then made without a sprite.
    InitUtils::InitLaboratoryItems(nullptr, items, rows);

    EXPECT_EQ(LevelIDs(items, "bomb"), (std::vector<std::string>{"bomb1", "bomb2"}));
    EXPECT_EQ(LevelIDs(items, "fire"), (std::vector<std::string>{"fire1", "fire2"}));
    // Bombs and fire share card type 23: 0, then 5, then 5 + 7 = 12, then 12 + 1 = 13. The potion
    // uses type 22 and starts its own total at 0.
    const int before[] = {0, 5, 0, 12, 13};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].BeforeAmountCards(), before[i]) << rows[i].Name();
        // Unlike equipment, where the levels of an item share one order, every laboratory row gets
        // its own.
        EXPECT_EQ(rows[i].Order(), static_cast<int>(i)) << rows[i].Name();
        ASSERT_NE(rows[i].IconBigSprite(), nullptr) << "a wrapper over nothing, not a missing wrapper";
        EXPECT_EQ(rows[i].IconBigSprite()->GetSprite(), nullptr);
    }
    // The type comes from the row's own field, in contrast to equipment.
    EXPECT_EQ(items.Find("heal")->GetItemType(), ItemType::PotionItem);
}

// A hand-made asset may hold card amounts whose running totals pass the 32-bit range: they hold at its limits.
TEST(InitUtilsTest, CardTotalsHoldAtThe32BitLimits) {
    auto laboratory = Read<std::vector<LaboratoryItem>>(R"([
        {"_id": "bomb", "_name": "bomb1", "_cardItemType": 23, "_amountCards": 2147483647},
        {"_id": "bomb", "_name": "bomb2", "_cardItemType": 23, "_amountCards": 2147483647},
        {"_id": "bomb", "_name": "bomb3", "_cardItemType": 23, "_amountCards": -2147483648},
        {"_id": "bomb", "_name": "bomb4", "_cardItemType": 23, "_amountCards": -2147483648},
        {"_id": "bomb", "_name": "bomb5", "_cardItemType": 23, "_amountCards": -2147483648},
        {"_id": "bomb", "_name": "bomb6", "_cardItemType": 23, "_amountCards": 0}])");
    GameItemsDictionary items;
    InitUtils::InitLaboratoryItems(nullptr, items, laboratory);
    // The total is limited after each addition, not once at the end. The second amount would pass
    // the maximum and is held there, so adding the minimum gives 2147483647 - 2147483648 = -1. The
    // next addition would fall below the range and is held at the minimum. Limiting a wide sum
    // only when storing it would give 2147483646 in the fourth row instead.
    const std::vector<std::int32_t> before = {0, INT32_MAX, INT32_MAX, -1, INT32_MIN, INT32_MIN};
    for (std::size_t i = 0; i < laboratory.size(); ++i) {
        EXPECT_EQ(laboratory[i].BeforeAmountCards(), before[i]) << laboratory[i].Name();
    }

    auto heroes = Read<std::vector<HeroEquip>>(R"([{"Equips": [{"Items": [
        {"_id": "A", "_name": "A1", "_amountCards": 2147483647},
        {"_id": "A", "_name": "A2", "_amountCards": 5},
        {"_id": "A", "_name": "A3", "_amountCards": 0}]}]}])");
    // The same catalogue is used again: linking another table adds to the entries already there.
    InitUtils::InitEquipmentItems(items, heroes);
    const std::vector<EquipmentItem>& rows = heroes[0].Equips[0].Items;
    EXPECT_EQ(rows[1].BeforeAmountCards(), INT32_MAX);
    // 5 more cards on a full total change nothing.
    EXPECT_EQ(rows[2].BeforeAmountCards(), INT32_MAX);
}

// The count replaces {0} in the name whichever line comes first. An unreadable count reads as 0,
// unknown keys such as "Colour" are ignored, and a placeholder other than {0} stays as written.
TEST(InitUtilsTest, PackCellsGiveNameIconAndCount) {
    struct PackCase {
        const char* cell;
        const char* name;
        int count;
    };
    const PackCase cases[] = {
        {"Name:Pack of {0}\nCount:5", "Pack of 5", 5},
        {"Count:x\nName:{0} bombs\nColour:red", "0 bombs", 0},
        {"", "", 0},
        {"Name:Broken {1}\nCount:2", "Broken {1}", 2},
    };
    for (const PackCase& c : cases) {
        LaboratoryItem row;
        row.SetPackInfo(c.cell);
        // Parses the text stored by SetPackInfo, so it has to come second. Without a sprite source
        // the pack sprite stays null.
        row.InitPackInfo(nullptr);
        EXPECT_EQ(row.NamePack(), c.name) << c.cell;
        EXPECT_EQ(row.ItemCountInPack(), c.count) << c.cell;
        EXPECT_EQ(row.SpritePack(), nullptr) << c.cell;
    }
}

// The type is looked up in the catalogue by the id in the reward cell, and the package comes from
// a helper whose prefab has the reward's prefab name.
TEST(InitUtilsTest, LotteryRewardsTakeTypeIconsAndPackageFromTheCatalogueAndHelpers) {
    TablesTest::PriceParserStandIn prices;
    auto rewards = Read<std::vector<LotteryRewardData>>(R"([
        {"_name": "gold", "_reward": "Currency_Gold:100", "_prefabName": "none"},
        {"_name": "owl", "_reward": "owl_copies:1", "_prefabName": "OwlPrefab"},
        {"_name": "broken", "_reward": "Currency_Gold:lots", "_prefabName": "OwlPrefab"},
        {"_name": "empty", "_reward": "", "_prefabName": "OwlPrefab"}])");
    const auto helpers = Read<std::vector<PlayerHelperData>>(R"([
        {"_id": "owl", "_prefab": "OwlPrefab", "_assetBundle": "birds"},
        {"_id": "owl2", "_prefab": "OwlPrefab", "_assetBundle": "other"}])");
    // Declared before the catalogue, which refers to this very object.
    InventoryItems::GameItem gold("Currency_Gold", "Gold", ItemType::CurrencyGold);
    GameItemsDictionary items;
    items.Set(gold);

    InitUtils::InitLotteryRewards(nullptr, items, rewards, helpers);

    EXPECT_EQ(rewards[0].RewardItemType(), ItemType::CurrencyGold);
    // No helper has the prefab "none", so the package is absent rather than empty.
    EXPECT_EQ(rewards[0].AssetBundle(), std::nullopt);
    EXPECT_NE(rewards[0].IconSprite(), nullptr);
    EXPECT_EQ(rewards[1].RewardItemType(), ItemType::PlayerHelperItem) << "not in the catalogue: a helper";
    // Both helpers use OwlPrefab; the earlier row wins over "other".
    EXPECT_EQ(rewards[1].AssetBundle(), "birds") << "the first helper of the template";
    // A reward cell that cannot be read, or is empty, leaves the whole row unlinked, even though
    // its prefab would match a helper.
    for (std::size_t i : {2u, 3u}) {
        EXPECT_EQ(rewards[i].RewardItemType(), ItemType::Unknown) << rewards[i].Name();
        EXPECT_EQ(rewards[i].IconSprite(), nullptr) << rewards[i].Name();
        EXPECT_EQ(rewards[i].AssetBundle(), std::nullopt) << rewards[i].Name();
    }
}

// The end is exclusive, so 1..3 sets rows 1 and 2. A negative start refuses the whole range
// instead of being raised to 0, whereas an end past the last row is cut to the size: 2..10 sets
// rows 2 and 3. Empty and reversed ranges change nothing.
TEST(InitUtilsTest, SetMaxLevelTouchesOnlyAValidRange) {
    struct RangeCase {
        int start;
        int end;
        std::vector<int> expected;
    };
    const RangeCase cases[] = {
        {1, 3, {0, 9, 9, 0}}, {-1, 3, {0, 0, 0, 0}}, {2, 2, {0, 0, 0, 0}}, {3, 1, {0, 0, 0, 0}}, {2, 10, {0, 0, 9, 9}},
    };
    for (const RangeCase& c : cases) {
        std::vector<PlayerHelperAbilityData> rows(4);
        InitUtils::SetMaxLevel(rows, c.start, c.end, 9);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].MaxLevel(), c.expected[i]) << c.start << ".." << c.end << " row " << i;
        }
    }
}

// An item may already be listed before its level rows are linked. Its rows then join the existing
// entry, and an entry is created just for ids not found.
TEST(InitUtilsTest, RowsOfAnItemFromTheCatalogueTableJoinItsLevelList) {
    InventoryItems::GameItem listed("mine", "Mine", ItemType::MetalBuilding);
    GameItemsDictionary items;
    items.Set(listed);
    auto research = Read<std::vector<InventoryItems::ResearchItem>>(
        R"([{"_id": "mine", "_name": "m1", "_itemType": 10005}, {"_id": "gold", "_name": "g1", "_itemType": 10005}])");
    InitUtils::InitResearchItems(nullptr, items, research);
    // Compares addresses: the listed object itself must stay in the catalogue, not be replaced by
    // a new one.
    EXPECT_EQ(items.Find("mine"), &listed);
    EXPECT_EQ(listed.GetItemType(), ItemType::MetalBuilding) << "the listed entry keeps its own type";
    EXPECT_EQ(LevelIDs(items, "mine"), (std::vector<std::string>{"m1"}));
    // "gold" was not listed, so its new entry takes the type from the row.
    EXPECT_EQ(items.Find("gold")->GetItemType(), ItemType::ResearchItem);
    EXPECT_EQ(items.Values().size(), 2u);
}

// R1 stands at 0 and 2 and resolves to 0; L2 stands at 1 and 2 and resolves to 1. Ids are compared
// with their case, so "r1" finds nothing. Unknown and empty ids both give -1.
TEST(InitUtilsTest, MissionsStoreTheIndexesOfTheFirstRewardAndLevelOfTheirIds) {
    const auto rewards =
        Read<std::vector<RewardData>>(R"([{"_rewardID": "R1"}, {"_rewardID": "R2"}, {"_rewardID": "R1"}])");
    const auto levels = Read<std::vector<LevelData>>(R"([{"_id": "L1"}, {"_id": "L2"}, {"_id": "L2"}])");
    struct MissionCase {
        const char* reward;
        const char* level;
        int rewardIndex;
        int levelIndex;
    };
    const MissionCase cases[] = {{"R2", "L2", 1, 1}, {"R1", "L1", 0, 0}, {"r1", "L3", -1, -1}, {"", "", -1, -1}};
    std::vector<StorylineMissionData> missions(std::size(cases));
    GameEventDataInfos events;
    // Event missions get the same ids as the storyline ones, so both linking calls can be held to
    // one table of results.
    events[6].GameEventMissionsData.resize(std::size(cases));
    for (std::size_t i = 0; i < missions.size(); ++i) {
        missions[i].SetRewardID(cases[i].reward);
        missions[i].SetLevelID(cases[i].level);
        events[6].GameEventMissionsData[i].SetRewardID(cases[i].reward);
        events[6].GameEventMissionsData[i].SetLevelID(cases[i].level);
    }
    InitUtils::InitMissions(rewards, levels, missions);
    InitUtils::InitEventMissions(rewards, levels, events);
    for (std::size_t i = 0; i < missions.size(); ++i) {
        EXPECT_EQ(missions[i].RewardIndex(), cases[i].rewardIndex) << cases[i].reward;
        EXPECT_EQ(missions[i].LevelIndex(), cases[i].levelIndex) << cases[i].level;
        EXPECT_EQ(events[6].GameEventMissionsData[i].RewardIndex(), cases[i].rewardIndex) << cases[i].reward;
        EXPECT_EQ(events[6].GameEventMissionsData[i].LevelIndex(), cases[i].levelIndex) << cases[i].level;
    }

    std::vector<StorylineMissionData> levelOnly(1);
    levelOnly[0].SetLevelID("L2");
    // A value no lookup here could produce. Resolving the missing reward id would turn it into -1,
    // so a surviving 7 shows that the reward part was not run.
    levelOnly[0].SetRewardIndex(7);
    InitUtils::InitLevelData(levels, levelOnly);
    EXPECT_EQ(levelOnly[0].LevelIndex(), 1);
    EXPECT_EQ(levelOnly[0].RewardIndex(), 7) << "only the level part";
}

} // namespace
} // namespace Metagame::MetagameTablesData
