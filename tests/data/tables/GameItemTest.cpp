/*
 * Covers catalogue items, their level rows and the row types built on one another. An item holds
 * pointers to rows owned elsewhere and treats a row's position in the list as its level, which
 * drives clamping, the maximum level and typed searches. The row tests check which writes take
 * effect, how prices and upgrade states are formed, and which fields reach JSON and in what order.
 */
#include "data/tables/GameItem.h"
#include "data/tables/BaseUpgradableItem.h"
#include "data/tables/EquipmentItem.h"
#include "platform/runtime/Json.h"

#include <gtest/gtest.h>

#include <vector>

namespace Metagame::MetagameTablesData::InventoryItems {
namespace {

// An item of four equipment level rows whose power grows by 10 a level.
class GameItemTest : public ::testing::Test {
protected:
    // The powers become 0, 10, 20 and 30, and the item receives pointers into the fixture's own
    // array.
    GameItemTest()
        : item("sword", "Sword", ItemType::AleshaWeaponItem) {
        for (int level = 0; level < 4; ++level) {
            levels[level].SetID("sword");
            levels[level].SetPower(10.0f * static_cast<float>(level));
            item.ItemDataList().push_back(&levels[level]);
        }
    }

    // Declared before the item so that the rows are destroyed after the list that points to them.
    EquipmentItem levels[4];
    GameItem item;
};

TEST_F(GameItemTest, LevelsOutsideTheRowsClampToTheEnds) {
    const std::pair<int, int> cases[] = {{-3, 0}, {0, 0}, {2, 2}, {3, 3}, {9, 3}};
    for (const auto& [level, row] : cases) {
        EXPECT_EQ(item.GetItemData(level), &levels[row]) << level;
    }
    // Without a level the first row is given.
    EXPECT_EQ(item.GetItemData(), &levels[0]);
}

// Four rows make 3 the top level. Being at the maximum includes 3 itself, while being over it
// starts at 4.
TEST_F(GameItemTest, MaxLevelIsTheLastRow) {
    EXPECT_FALSE(item.IsLevelMax(2));
    EXPECT_TRUE(item.IsLevelMax(3));
    EXPECT_FALSE(item.IsOverLevelMax(3));
    EXPECT_TRUE(item.IsOverLevelMax(4));
}

TEST(GameItemWithoutRowsTest, GivesNoRowsForAnyLevel) {
    const GameItem item("gold", "Gold", ItemType::CurrencyGold);
    EXPECT_EQ(item.GetItemData(), nullptr);
    EXPECT_EQ(item.GetItemData(0), nullptr);
    EXPECT_EQ(item.GetItemData(-1), nullptr);
    // With no rows the last index is -1, so -1 already counts as the maximum and 0 lies beyond it.
    EXPECT_TRUE(item.IsLevelMax(-1));
    EXPECT_TRUE(item.IsOverLevelMax(0));
    EXPECT_EQ(item.Count(), 0);
}

TEST_F(GameItemTest, FirstOrDefaultSkipsRowsOfOtherSubtypes) {
    ItemData plain;
    // A row of the base type in front shifts every equipment row by one position.
    item.ItemDataList().insert(item.ItemDataList().begin(), &plain);
    const auto strong = [](const EquipmentItem& row) { return row.Power() >= 15.0f; };
    EXPECT_EQ(item.FirstOrDefault<EquipmentItem>(strong), &levels[2]);
    // The first power of at least 15 is 20, in levels[2]. The index counts all rows, including the
    // skipped plain one, hence 3 and not 2.
    EXPECT_EQ(item.IndexOf<EquipmentItem>(strong), 3);
    const auto none = [](const EquipmentItem& row) { return row.Power() > 100.0f; };
    EXPECT_EQ(item.FirstOrDefault<EquipmentItem>(none), nullptr);
    EXPECT_EQ(item.IndexOf<EquipmentItem>(none), -1);
    // Searching for the base type matches the plain row at the front.
    EXPECT_EQ(item.IndexOf<ItemData>([](const ItemData&) { return true; }), 0);
}

TEST(GameItemRecordTest, StoresOnlyIdNameAndType) {
    GameItem item("gold", "Gold", ItemType::CurrencyGold);
    // The count is runtime state and must not show up in the stored record.
    item.SetCount(12);
    EXPECT_EQ(Runtime::ToJson(item), R"({"_id":"gold","_name":"Gold","_itemType":1})");
}

TEST(ItemDataTest, BaseRowIgnoresWrites) {
    ItemData row;
    row.SetID("x");
    row.SetName("y");
    row.SetItemType(ItemType::BombItem);
    EXPECT_EQ(row.ID(), "");
    EXPECT_EQ(row.Name(), "");
    EXPECT_EQ(row.GetItemType(), ItemType::Unknown);
}

TEST(BaseUpgradableItemTest, PriceHoldsGoldHerbageAndMetalWithoutGems) {
    BaseUpgradableItem row;
    row.SetUpgradeCostGold(100);
    row.SetUpgradeCostGems(50);
    // The gem cost of 50 is left out, while unset herbage and metal stay in the price as zero
    // entries.
    EXPECT_EQ(row.GetPrice(), Price({{CurrencyType::Gold, 100}, {CurrencyType::Herbage, 0}, {CurrencyType::Metal, 0}}));
}

TEST(BaseUpgradableItemTest, UpgradeStateChecksOnlyThePlayerLevel) {
    BaseUpgradableItem row;
    row.SetPlayerLevelRequirement(5);
    EXPECT_EQ(row.GetUpgradeState(4), UpgradeState::PlayerLevelRequirement);
    // Reaching the required level exactly is enough.
    EXPECT_EQ(row.GetUpgradeState(5), UpgradeState::Normal);
}

TEST(EquipmentItemTest, TableFormListsInheritedFieldsFirst) {
    const auto row = Runtime::FromJson<EquipmentItem>(
        R"({"_id":"sword","_itemType":33,"_upgradeCostMetal":7,"_icon":"ic","_cardItemType":10,"_amountCards":4,)"
        R"("_heroParamType":1,"_paramValue":2.5,"_assetBundle":"heroes"})");
    // Stops the test here, as the lines below dereference the optional.
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->ID(), "sword");
    EXPECT_EQ(row->GetItemType(), ItemType::AleshaWeaponItem);
    EXPECT_EQ(row->UpgradeCostMetal(), 7);
    EXPECT_EQ(row->Icon(), "ic");
    EXPECT_EQ(row->CardItemType(), ItemType::CurrencyAleshaSwordCards);
    EXPECT_EQ(row->GetAmountCards(), 4);
    EXPECT_EQ(row->GetHeroParamType(), HeroParamType::Damage);
    EXPECT_EQ(row->ParamValue(), 2.5f);
    EXPECT_EQ(row->AssetBundle(), "heroes");

    const std::string json = Runtime::ToJson(*row);
    // rfind with position 0 tests for a prefix. The name is written even though it is empty.
    EXPECT_EQ(json.rfind(R"({"_id":"sword","_name":"","_itemType":33,)", 0), 0u) << json;
    // A field of the upgradable base comes before one of the equipment row.
    EXPECT_LT(json.find("_upgradeCostGems"), json.find("_iconLow")) << json;
    EXPECT_EQ(json.find("Order"), std::string::npos) << json;
}

} // namespace
} // namespace Metagame::MetagameTablesData::InventoryItems
