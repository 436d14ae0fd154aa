/*
 * Exercises LaboratoryController over the sample tables through the records it pushes to the UI
 * hub. A test arranges inventory entries, research or table rows, asks for a refresh through
 * Shown, and reads the laboratory record or the equipment slot record that the hub delivered.
 * Actions carried by those records, such as making, opening or selecting an item, are called as
 * the UI would call them, and their effect is read from the inventory or from a further refresh.
 */
#include "metagame/laboratory/LaboratoryController.h"

#include "tests/metagame/laboratory/LaboratoryTestSupport.h"

#include "data/tables/GameBuffLookup.h"
#include "data/tables/LaboratoryItem.h"
#include "data/views/EquipmentLaboratoryItemInfo.h"
#include "data/views/LaboratoryItemInfo.h"
#include "platform/runtime/Enum.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Metagame::Laboratory::Testing {
namespace {

using MetagameTablesData::InventoryItems::LaboratoryItem;

// Changes one sample row for a test and puts it back after.
class RowChange {
public:
    // Copies the row as it is now, so the guard has to be created before the first change to the
    // row.
    RowChange(LaboratoryItem& row)
        : _row(row)
        , _saved(row) {}
    // Runs on a failed ASSERT as well, since that returns from the test body, so the tables the
    // fixture holds by reference do not keep the changed values.
    ~RowChange() { _row = _saved; }
    // A copied guard would write the saved row back a second time, possibly over a later change.
    RowChange(const RowChange&) = delete;
    RowChange& operator=(const RowChange&) = delete;

private:
    LaboratoryItem& _row;
    LaboratoryItem _saved;
};

class LaboratoryControllerTest : public LaboratoryTest {
protected:
    LaboratoryControllerTest() {
        // Both refreshers are registered before the controller exists, so no record it pushes can
        // be missed.
        subscription = ui->RegisterEntityRefresher<LaboratoryItemInfo>(EntityType::LaboratoryItem, &records,
                                                                       &Records<LaboratoryItemInfo>::Refresh);
        equipmentSubscription = ui->RegisterEntityRefresher<EquipmentLaboratoryItemInfo>(
            EntityType::EquipmentLaboratoryItem, &equipment, &EquipmentRecords::Refresh);
        controller = std::make_unique<LaboratoryController>(&tables, &inventory, ui);
    }
    ~LaboratoryControllerTest() override {
        // Some tests dispose and reset the controller themselves, hence the null check. Here the
        // hub and the inventory, which belong to the base fixture, are still alive.
        if (controller)
            controller->Dispose();
    }

    // Gives write access to the table row behind an item. The ID must exist in the tables; an item
    // with another kind of data fails the cast and throws with its ID.
    LaboratoryItem& Row(const std::string& id) {
        auto* row = dynamic_cast<LaboratoryItem*>(tables.GetGameItem(id)->GetItemData());
        if (row == nullptr)
            throw std::logic_error(id + " has no laboratory row");
        return *row;
    }
    // The returned reference points into the map of last records. Showing the same ID again
    // overwrites that record in place, so a test that needs the earlier one must copy it.
    const LaboratoryItemInfo& Shown(const std::string& id) {
        controller->RefreshLaboratoryItem(&Entry(id), tables.GetGameItem(id));
        return records.Of(id);
    }

    // Separate from Records because this record is keyed by the ID of the item inside it.
    struct EquipmentRecords {
        void Refresh(const EquipmentLaboratoryItemInfo& info) { last.insert_or_assign(info.Item.ID(), info); }
        std::map<std::string, EquipmentLaboratoryItemInfo> last;
    };

    // The records are declared before the subscriptions that point at them, so they are destroyed
    // after those subscriptions end.
    Records<LaboratoryItemInfo> records;
    EquipmentRecords equipment;
    Runtime::ScopedSubscription subscription;
    Runtime::ScopedSubscription equipmentSubscription;
    std::unique_ptr<LaboratoryController> controller;
};

TEST_F(LaboratoryControllerTest, CardsTowardsAKindAreCountedAfterTheEarlierKindsAndCappedAtItsAmount) {
    RowChange change(Row("Potion_Heal_3"));
    // The kind's own cards start after the first 20 and it needs 10, so 10 cards held count as 0,
    // 25 as 5, 30 as 10, and 50 is capped at 10. It becomes ready once its full amount is reached.
    Row("Potion_Heal_3").SetBeforeAmountCards(20);
    Row("Potion_Heal_3").SetAmountCards(10);
    struct Case {
        std::int32_t cards;
        std::int32_t counted;
        LaboratoryItemState state;
    };
    for (const Case& c :
         {Case{10, 0, LaboratoryItemState::Lock}, Case{25, 5, LaboratoryItemState::Lock},
          Case{30, 10, LaboratoryItemState::ReadyToOpen}, Case{50, 10, LaboratoryItemState::ReadyToOpen}}) {
        SCOPED_TRACE(c.cards);
        Hold("Currency_PotionCards", c.cards);
        const LaboratoryItemInfo& info = Shown("Potion_Heal_3");
        EXPECT_EQ(info.CountCards, c.counted);
        EXPECT_EQ(Runtime::EnumName(info.State), Runtime::EnumName(c.state));
        EXPECT_EQ(info.IsUnlockAndNotOpened(), c.state == LaboratoryItemState::ReadyToOpen);
        EXPECT_FALSE(info.Opened);
        // The action is set in the locked state too, so its presence does not tell whether the
        // kind can be opened.
        EXPECT_TRUE(info.OpenItem);
    }
}

TEST_F(LaboratoryControllerTest, AKindWithoutCardsIsOpenAndAnUnlockedOneOpensAtItsNextRefresh) {
    // Both flags are cleared first, so the refresh itself has to set them, on the inventory entry
    // and not just in the record.
    Entry("Potion_Heal_1").SetUnlock(false);
    Entry("Potion_Heal_1").SetOpened(false);
    const LaboratoryItemInfo& free = Shown("Potion_Heal_1");
    EXPECT_EQ(free.State, LaboratoryItemState::Unlock);
    EXPECT_TRUE(free.Opened);
    EXPECT_TRUE(Entry("Potion_Heal_1").Unlock());
    EXPECT_TRUE(Entry("Potion_Heal_1").Opened());

    EXPECT_EQ(Shown("Bomb_Fire_2").State, LaboratoryItemState::Lock);
    // Sets the unlock flag alone; the refresh that follows must turn it into an opened entry.
    Entry("Bomb_Fire_2").SetUnlock(true);
    const LaboratoryItemInfo& unlocked = Shown("Bomb_Fire_2");
    EXPECT_EQ(unlocked.State, LaboratoryItemState::Unlock);
    EXPECT_TRUE(unlocked.Opened);
    EXPECT_TRUE(Entry("Bomb_Fire_2").Opened());
}

TEST_F(LaboratoryControllerTest, BombsShowResearchRaisedDamageRoundedDownAndPotionsTheirValueRoundedUp) {
    RowChange bomb(Row("Bomb_Fire_1"));
    RowChange potion(Row("Potion_Heal_1"));
    Row("Bomb_Fire_1").SetParamValue(40.0f);
    Row("Potion_Heal_1").SetParamValue(12.2f);
    // Bombs: 40 times 1.25 gives 50, and 40 times 1.33 gives 53.2, shown as 53. The potion's 12.2
    // becomes 13 by rounding up and is not raised by the bomb modifier, which would have made it
    // 15.25.
    research.BombModifier = 1.25f;
    EXPECT_EQ(Shown("Bomb_Fire_1").ModifiedParamValue, 50);
    EXPECT_EQ(Shown("Potion_Heal_1").ModifiedParamValue, 13);
    research.BombModifier = 1.33f;
    EXPECT_EQ(Shown("Bomb_Fire_1").ModifiedParamValue, 53);
}

TEST_F(LaboratoryControllerTest, TheRefreshersCoverBombsPotionsAndTheBigBagActivation) {
    controller->OnBigBagActivated();
    for (const char* id :
         {"Potion_Heal_1", "Potion_Heal_2", "Potion_Heal_3", "Bomb_Fire_1", "Bomb_Fire_2", "Bomb_Fire_3"})
        EXPECT_TRUE(records.last.contains(id)) << id;
    // Three potions and three bombs, each pushed once. The count also shows that constructing the
    // controller pushes no laboratory record.
    EXPECT_EQ(records.pushes, 6);
}

TEST_F(LaboratoryControllerTest, TheBigBagPerksActivationReachesTheControllerUntilItIsDisposed) {
    const auto* bigBag = Metagame::MetagameTablesData::FindGameBuff(tables.GameBuffsData,
                                                                    Metagame::MetagameTablesData::GameBuffType::BigBag);
    ASSERT_NE(bigBag, nullptr) << "the sample sheets hold the bag perk";
    bigBag->ActivationAction(true);
    EXPECT_EQ(records.pushes, 6) << "every bomb and potion shown again";

    // The buff row belongs to the tables and outlasts the controller, so Dispose has to detach the
    // controller from the row's action before it is freed.
    controller->Dispose();
    controller.reset();
    bigBag->ActivationAction(false); // reaches no freed controller
    EXPECT_EQ(records.pushes, 6);
}

TEST_F(LaboratoryControllerTest, MakingPaysTheRowsPriceForOneOrForAWholePack) {
    struct Case {
        const char* id;
        std::int32_t made;
        const char* currency;
        std::int32_t paid;
    };
    // The price is for the whole pack: five of Potion_Heal_2 cost 90 herbage together, leaving 910
    // of 1000, while Potion_Heal_1 is made singly for 40.
    for (const Case& c :
         {Case{"Potion_Heal_1", 1, "Currency_Herbage", 40}, Case{"Potion_Heal_2", 5, "Currency_Herbage", 90},
          Case{"Bomb_Fire_2", 5, "Currency_Gold", 50}}) {
        SCOPED_TRACE(c.id);
        Hold("Currency_Gold", 1000);
        Hold("Currency_Herbage", 1000);
        Hold("Currency_Metal", 1000);
        // Stock is compared with the count before, because the sample inventory may already hold
        // some of the item.
        const std::int32_t before = Entry(c.id).Count();
        Shown(c.id).CreateItem();
        EXPECT_EQ(Entry(c.id).Count(), before + c.made);
        EXPECT_EQ(Entry(c.currency).Count(), 1000 - c.paid);
    }
}

TEST_F(LaboratoryControllerTest, AReadyKindsUnlockOpensItAtTheNextRefresh) {
    Hold("Currency_BombCards", 20);
    // Copied rather than referenced, so the action being called lives in a record that no later
    // push can overwrite.
    const LaboratoryItemInfo ready = Shown("Bomb_Fire_2");
    ASSERT_EQ(ready.State, LaboratoryItemState::ReadyToOpen);
    ready.OpenItem("Bomb_Fire_2");
    EXPECT_TRUE(Entry("Bomb_Fire_2").Unlock());
    EXPECT_EQ(Shown("Bomb_Fire_2").State, LaboratoryItemState::Unlock);
}

TEST_F(LaboratoryControllerTest, TheSlotRecordShowsTheBattleLimitAndSelectingEquipsThatKindOnly) {
    Hold("Bomb_Fire_2", 4);
    // One bomb and one potion start equipped, to show that selecting a bomb takes the place of the
    // other bomb and leaves the potion alone.
    Entry("Bomb_Fire_1").SetEquiped(true);
    Entry("Potion_Heal_1").SetEquiped(true);
    // One refresh pushes the slot record along with the laboratory one, so the returned record is
    // ignored here.
    Shown("Bomb_Fire_2");
    const EquipmentLaboratoryItemInfo& slot = equipment.last.at("Bomb_Fire_2");
    EXPECT_EQ(slot.CountItems, 4);
    EXPECT_EQ(slot.MaxCountItems, 5);
    EXPECT_EQ(slot.ModifiedParamValue, 110);
    EXPECT_FALSE(slot.Equiped);

    slot.SelectItem();
    EXPECT_TRUE(Entry("Bomb_Fire_2").Equiped());
    EXPECT_FALSE(Entry("Bomb_Fire_1").Equiped());
    EXPECT_TRUE(Entry("Potion_Heal_1").Equiped());
    // Refreshes once more so that the slot record checked next is built after the selection.
    Shown("Bomb_Fire_2");
    EXPECT_TRUE(equipment.last.at("Bomb_Fire_2").Equiped);
}

} // namespace
} // namespace Metagame::Laboratory::Testing
