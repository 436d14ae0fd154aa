/*
 * Checks how the inventory keeps one equipped item per slot and what it derives from the equipped
 * set: hero power, summed parameters and the replacement of a used-up consumable. Equipping
 * changes entries and queues them for a redraw, and Queued reads that queue and empties it, so a
 * test calls it to start from a known state before the step it examines. The last test follows
 * prizes of one helper from unlocking through copies to their payment in dark crystals.
 */
#include "InventoryTestSupport.h"

#include "data/tables/PlayerHelperAbilityData.h"

namespace Metagame::Inventory::Testing {
namespace {

class EquipmentTest : public InventoryTest {
protected:
    void SetUp() override { InitQuiet(); }

    // Reads the queue by running it: temporary refreshers note the ID of each redrawn entry of the
    // four listed types, and RefreshItems then leaves the queue empty. The refreshers hold a
    // reference to the local vector, so they must be unregistered before it goes out of scope.
    std::vector<std::string> Queued() {
        std::vector<std::string> ids;
        for (ItemType type :
             {ItemType::AleshaWeaponItem, ItemType::AleshaArmorItem, ItemType::PlayerHelperItem, ItemType::BombItem}) {
            inventory.RegisterRefrefreshByItemType(type,
                                                   [&ids](InventoryItem* entry, auto*) { ids.push_back(entry->ID()); });
        }
        inventory.RefreshItems();
        inventory.UnregisterRefreshers();
        return ids;
    }
};

TEST_F(EquipmentTest, EquippingAnItemUnequipsTheOthersOfItsSlotOnly) {
    inventory.Equip("Alesha_Weapon_1");
    inventory.Equip("Alesha_Armor_1");
    inventory.Equip("Dobrynya_Weapon_1");
    // The result is dropped on purpose. The call only empties the queue, so that the next one
    // shows what the single equip below changed.
    Queued();

    inventory.Equip("Alesha_Weapon_2");
    EXPECT_FALSE(inventory.CheckEquipedItem("Alesha_Weapon_1"));
    EXPECT_TRUE(inventory.CheckEquipedItem("Alesha_Weapon_2"));
    EXPECT_TRUE(inventory.CheckEquipedItem("Alesha_Armor_1"));
    EXPECT_TRUE(inventory.CheckEquipedItem("Dobrynya_Weapon_1"));
    // Both entries changed, the one taken off and the one put on, so both views need a redraw. The
    // call also leaves the queue empty, which the IsItemRefreshed check below relies on.
    EXPECT_EQ(Queued(), (std::vector<std::string>{"Alesha_Weapon_1", "Alesha_Weapon_2"}));

    inventory.Equip("Alesha_Weapon_2");
    EXPECT_TRUE(inventory.IsItemRefreshed()) << "equipping an equipped item changes nothing";

    inventory.Equip("Helper_Wolf");
    inventory.Equip("Helper_Bear");
    EXPECT_FALSE(inventory.CheckEquipedItem("Helper_Wolf"));
    EXPECT_TRUE(inventory.CheckEquipedItem("Helper_Bear"));
}

TEST_F(EquipmentTest, AHerosPowerSumsTheRowsOfItsEquippedItemsAtTheirLevels) {
    EXPECT_FLOAT_EQ(inventory.GetHeroPower(HeroType::Alesha), 0.0f) << "nothing equipped";
    inventory.Equip("Alesha_Weapon_1");
    inventory.Equip("Alesha_Armor_1");
    inventory.Equip("Alesha_Shoulders_1");
    // The potion goes with each hero but adds no power: the three other items account for the
    // whole 277.5 (40 + 200 + 37.5), and Dobrynya stays at 0 with it.
    inventory.Equip("Potion_Heal_1");
    Hold("Alesha_Weapon_1", 1);
    // A level past the end of the table uses the last row, so level 9 still yields 37.5.
    Hold("Alesha_Shoulders_1", 9); // above its last row

    // Sample rows: weapon level 1 power 40, armour level 0 power 200, shoulders' last row power 37.5.
    EXPECT_FLOAT_EQ(inventory.GetHeroPower(HeroType::Alesha), 277.5f);
    EXPECT_FLOAT_EQ(inventory.GetHeroPower(HeroType::Dobrynya), 0.0f);

    // The list is both input and output: the caller names the parameters it wants, and the call
    // fills in the value and power of each one.
    std::vector<EquipParam> params{EquipParam(MetagameTablesData::InventoryItems::HeroParamType::Damage)};
    inventory.GetEquipedParams(HeroType::Alesha, params);
    EXPECT_FLOAT_EQ(params[0].Value, 16.0f);
    EXPECT_FLOAT_EQ(params[0].Power, 40.0f);

    const std::vector<EquipedInfo> equiped = inventory.GetEquipedItems(HeroType::Dobrynya);
    ASSERT_EQ(equiped.size(), 1u) << "the potion goes with every hero";
    EXPECT_EQ(equiped[0].GameItem->ID(), "Potion_Heal_1");
}

TEST_F(EquipmentTest, AConsumableUsedUpIsReplacedByTheFirstHeldOne) {
    inventory.Equip(&Entry("Bomb_Fire_2"), ItemType::BombItem);
    // With this one emptied, Bomb_Fire_3 is the only one of the three bombs with stock, so it has
    // to be the replacement.
    Hold("Bomb_Fire_1", 0);
    Hold("Bomb_Fire_3", 2);
    inventory.CheckEquip(&Entry("Bomb_Fire_2"), ItemType::BombItem);
    EXPECT_TRUE(inventory.CheckEquipedItem("Bomb_Fire_3")) << "the remembered bomb holds none";

    inventory.AutoEquip(ItemType::PotionItem);
    EXPECT_TRUE(inventory.CheckEquipedItem("Potion_Heal_1"));
}

// Copies of a helper feed its upgrade currency up to the copy limit (50 in the sample settings); past it a prize is
// paid in dark crystals (5 per copy).
TEST_F(EquipmentTest, HelperPrizesUnlockThenAddCopiesThenTurnIntoDarkCrystals) {
    const auto* ability = dynamic_cast<const MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData*>(
        tables.GetGameItem("Ability_Wolf")->GetItemData(Count("Ability_Wolf")));
    ASSERT_NE(ability, nullptr);
    // Read from the row of the ability's current level. The copies this upgrade takes count
    // towards the limit, so the tests below leave room for them.
    const std::int32_t upgradeCopies = ability->UpgradeCurrencyCount();
    const std::int32_t crystals = inventory.GetCarrencyCount(CurrencyType::DarkCrystals, -1);

    EXPECT_EQ(inventory.GetPlayerHelperInfo("Helper_Wolf")->Type, Store::PlayerHelperInfoType::Original);
    inventory.AddPlayerHelperItem("Helper_Wolf", 1, Reason::LotteryPrize);
    EXPECT_TRUE(inventory.CheckUnlockItem("Helper_Wolf"));
    EXPECT_EQ(Count("Currency_Helper_Wolf"), 0) << "a locked helper is only unlocked";

    inventory.AddPlayerHelperItem("Helper_Wolf", 3, Reason::LotteryPrize);
    EXPECT_EQ(Count("Currency_Helper_Wolf"), 3);
    const auto duplicate = inventory.GetPlayerHelperInfo("Helper_Wolf");
    ASSERT_TRUE(duplicate);
    EXPECT_EQ(duplicate->Type, Store::PlayerHelperInfoType::Duplicate);
    EXPECT_EQ(duplicate->Count, 3);
    EXPECT_EQ(duplicate->Rare, 1);

    // One below the limit: the answer is still a duplicate, but one more copy would reach the limit.
    Hold("Currency_Helper_Wolf", 50 - upgradeCopies - 1);
    EXPECT_EQ(inventory.GetPlayerHelperInfo("Helper_Wolf")->Type, Store::PlayerHelperInfoType::Duplicate);
    inventory.AddPlayerHelperItem("Helper_Wolf", 1, Reason::LotteryPrize);
    EXPECT_EQ(Count("Currency_Helper_Wolf"), 50 - upgradeCopies - 1);
    EXPECT_EQ(inventory.GetCarrencyCount(CurrencyType::DarkCrystals, -1), crystals + 5);

    Hold("Currency_Helper_Wolf", 50 - upgradeCopies);
    const auto full = inventory.GetPlayerHelperInfo("Helper_Wolf");
    EXPECT_EQ(full->Type, Store::PlayerHelperInfoType::Cristals);
    EXPECT_EQ(full->Count, 5);

    // An ability is not a helper, so either no answer or Original is accepted here.
    EXPECT_FALSE(inventory.GetPlayerHelperInfo("Ability_Wolf").has_value() &&
                 inventory.GetPlayerHelperInfo("Ability_Wolf")->Type != Store::PlayerHelperInfoType::Original);
    // Nothing is checked after this call: an unknown ID only has to pass without bringing the test
    // down.
    inventory.AddPlayerHelperItem("No_Such_Helper", 1, Reason::LotteryPrize);
}

} // namespace
} // namespace Metagame::Inventory::Testing
