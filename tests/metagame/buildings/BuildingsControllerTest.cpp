/*
 * Checks how the buildings controller reacts to changes in the inventory: storage upgrades, quarry
 * levels and experience. The tests change inventory entries or the clock, let queued refreshes
 * run, and compare the buildings, the inventory's limits and the records pushed to the views. The
 * last test disposes the controller and makes such changes again to see that nothing answers.
 */
#include "tests/metagame/buildings/BuildingsTestSupport.h"

#include "core/time/GameDateTime.h"
#include "data/tables/MetagameData.h"
#include "metagame/core/ControllerUtils.h"
#include "platform/runtime/TimeSpan.h"

#include <gtest/gtest.h>

namespace Metagame::Buildings {
namespace {

using MetagameTablesData::InventoryItems::ChangeAmountReason;
using Runtime::TimeSpan;

class BuildingsControllerTest : public Testing::BuildingsFixture {
protected:
    std::int32_t LastLimit(EntityType type) {
        const auto record = Last<UI::Metagame::RefreshItemInfo>(type);
        // -1 means no record yet, or a newest record of another kind, so a missing push cannot
        // pass for a limit of 0.
        return record ? record->Value : -1;
    }
};

TEST_F(BuildingsControllerTest, AStorageUpgradeRaisesBothLimitsAndBothViewsInOneStep) {
    Make();
    EXPECT_EQ(Building(BuildingType::Ferma).storageLimit(), 1000);
    EXPECT_EQ(Building(BuildingType::Mine).storageLimit(), 800);
    EXPECT_EQ(Building(BuildingType::Quarry).storageLimit(), -1) << "only herbage and metal have storages";
    EXPECT_EQ(LastLimit(EntityType::HerbageStorage), 1000);
    EXPECT_EQ(LastLimit(EntityType::MetalStorage), 800);
    ASSERT_TRUE(Last<StorageRefreshInfo>(EntityType::Storage));
    EXPECT_EQ(Last<StorageRefreshInfo>(EntityType::Storage)->NextItem->Level(), 2);

    // Currency for the upgrade, with herbage and metal kept within the first level's limits of
    // 1000 and 800.
    Hold("Currency_Gold", 1000);
    Hold("Currency_Herbage", 500);
    Hold("Currency_Metal", 500);
    ControllerUtils::UpgradeItem(*sample.tables, sample.inventory, "Building_Storage");
    // One refresh and no Settle: the buildings, the inventory's limits and the pushed records must
    // agree after this single call.
    sample.inventory.RefreshItems();

    EXPECT_EQ(Building(BuildingType::Ferma).storageLimit(), 2500);
    EXPECT_EQ(Building(BuildingType::Mine).storageLimit(), 2000);
    EXPECT_EQ(sample.inventory.HerbageStorageLimit(), 2500);
    EXPECT_EQ(sample.inventory.MetalStorageLimit(), 2000);
    EXPECT_EQ(LastLimit(EntityType::HerbageStorage), 2500);
    EXPECT_EQ(LastLimit(EntityType::MetalStorage), 2000);
    const auto storage = Last<StorageRefreshInfo>(EntityType::Storage);
    EXPECT_EQ(storage->Item->Level(), 2);
    EXPECT_EQ(storage->NextItem->Level(), 3);
    EXPECT_EQ(LastMining(EntityType::Ferma)->StorageLimit, 2500);
}

TEST_F(BuildingsControllerTest, AQuarryLevelAddedGivesUpWhatTheQuarryHadMade) {
    Make();
    controller->MiningBuildingUnlock(true, BuildingType::Quarry);
    scenario.Advance(TimeSpan::FromHours(10));
    EXPECT_EQ(Building(BuildingType::Quarry).GetCount(), 5) << "0.5 an hour, at most 5";

    // The stock is dropped as soon as the level is added, before Settle: 10 hours at 0.5 had made
    // 5, and the count reads 0 at once. From there 4 hours at 0.75 give 3.
    sample.inventory.AddItem("Building_Quarry", 1, ChangeAmountReason::UpgradeProductionItem);
    EXPECT_EQ(Building(BuildingType::Quarry).GetCount(), 0);
    Settle();
    EXPECT_EQ(Building(BuildingType::Quarry).miningItem()->Level(), 2);
    scenario.Advance(TimeSpan::FromHours(4));
    EXPECT_EQ(Building(BuildingType::Quarry).GetCount(), 3) << "0.75 an hour from the new level on";
    const std::int32_t emeralds = Held("Currency_Emerald");
    controller->UseEntity(EntityType::Quarry);
    EXPECT_EQ(Held("Currency_Emerald"), emeralds + 3) << "no storage limits emeralds";
}

TEST_F(BuildingsControllerTest, ReachingTheLevelsExperienceShowsTheUpgradeStatesForTheNewPlayerLevel) {
    using MetagameTablesData::InventoryItems::UpgradeState;
    // The zero entry is in place before Make, so it takes part in the first refresh of the
    // entries.
    sample.inventory.AddItem("Currency_PlayerExperience", 0, ChangeAmountReason::InitWhithZeroAmount);
    Make();
    // The farm's second level asks for player level 3.
    EXPECT_EQ(LastMining(EntityType::Ferma)->UpgradeViewState, UpgradeState::PlayerLevelRequirement);
    // Raising the player level does not push the farm's record by itself. The new state shows with
    // the next push, which comes when experience reaches 299 + 1 = 300.
    Hold("Currency_PlayerLevel", 3);

    const std::size_t pushes = pushed[EntityType::Ferma].size();
    sample.inventory.AddItem("Currency_PlayerExperience", 299, ChangeAmountReason::EarnInMission);
    Settle();
    EXPECT_EQ(pushed[EntityType::Ferma].size(), pushes) << "below the level's 300 nothing is shown again";

    sample.inventory.AddItem("Currency_PlayerExperience", 1, ChangeAmountReason::EarnInMission);
    Settle();
    EXPECT_EQ(LastMining(EntityType::Ferma)->UpgradeViewState, UpgradeState::Normal);
    EXPECT_EQ(LastMining(EntityType::Mine)->UpgradeViewState, UpgradeState::Normal);
}

TEST_F(BuildingsControllerTest, AfterDisposeTheHooksAndThePushedActionsDoNothing) {
    Make();
    controller->MiningBuildingUnlock(true, BuildingType::Ferma);
    controller->MiningBuildingUnlock(true, BuildingType::Quarry);
    scenario.Advance(TimeSpan::FromHours(3));
    // This record is held past the controller's disposal, as a view could hold it. Its actions
    // must then do nothing, and its GetCount gives 0 although the farm had been producing for 3
    // hours.
    const auto farm = LastMining(EntityType::Ferma);
    ASSERT_TRUE(farm);
    const std::int32_t herbage = Held("Currency_Herbage");
    const Runtime::DateTime quarryTaken = buildings().GetBuildingModel(BuildingType::Quarry).LastTookTime();

    // The fixture's destructor disposes the same controller again, so Dispose has to bear a second
    // call.
    controller->Dispose();
    farm->UseEntityAction(EntityType::Ferma);
    farm->BuyEntityAction();
    farm->RefreshAction();
    EXPECT_EQ(farm->GetCount(), 0);
    // With live hooks the quarry level would reset the time of its last take, and the storage
    // level below would raise the herbage limit from 1000 to 2500.
    sample.inventory.AddItem("Building_Quarry", 1, ChangeAmountReason::UpgradeProductionItem);
    sample.inventory.AddItem("Building_Storage", 1, ChangeAmountReason::UpgradeProductionItem);
    Settle();
    EXPECT_EQ(Held("Currency_Herbage"), herbage);
    EXPECT_EQ(buildings().GetBuildingModel(BuildingType::Quarry).LastTookTime(), quarryTaken);
    EXPECT_EQ(sample.inventory.HerbageStorageLimit(), 1000);
}

} // namespace
} // namespace Metagame::Buildings
