/*
 * Checks the badge answers of an equipment item against its state and a replaceable price check.
 * IsUnlockAndNotOpened depends on the state alone, while CanUpgrade needs both the Unlock state
 * and a price check that returns true.
 */
#include "data/views/EquipmentItemInfo.h"

#include <gtest/gtest.h>

#include <functional>

namespace Metagame {
namespace {

using MetagameTablesData::ItemType;
using MetagameTablesData::InventoryItems::GameItem;

TEST(EquipmentItemInfoTest, AnswersTheBadgesFromItsItemStateAndPriceCheck) {
    struct Case {
        EquipmentItemState state;
        std::function<bool()> canPay;
        bool readyToOpen;
        bool canUpgrade;
    };
    // Lock and ReadyToOpen are paired with a passing price check, so only the state can refuse the
    // upgrade. A null price check counts as unable to pay and must not be called.
    const Case cases[] = {
        {EquipmentItemState::Lock, [] { return true; }, false, false},
        {EquipmentItemState::ReadyToOpen, [] { return true; }, true, false},
        {EquipmentItemState::Unlock, [] { return true; }, false, true},
        {EquipmentItemState::Unlock, [] { return false; }, false, false},
        {EquipmentItemState::Unlock, nullptr, false, false},
        // The last level has nothing left to upgrade, whatever the price check says.
        {EquipmentItemState::UnlockMax, [] { return true; }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Runtime::EnumName(c.state));
        EquipmentItemInfo info(GameItem("sword", "Sword", ItemType::IlyaWeaponItem), c.state, true);
        info.CanUpgradeFunc = c.canPay;
        EXPECT_EQ(info.GetID(), "sword");
        EXPECT_EQ(info.GetItemType(), ItemType::IlyaWeaponItem);
        EXPECT_TRUE(info.IsEquiped());
        EXPECT_EQ(info.IsUnlockAndNotOpened(), c.readyToOpen);
        EXPECT_EQ(info.CanUpgrade(), c.canUpgrade);
    }
}

} // namespace
} // namespace Metagame
