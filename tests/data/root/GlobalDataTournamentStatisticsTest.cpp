/*
 * Checks that the tournament hub follows the inventory across loads: a counter registered with the
 * hub of one load counts what is added to that load's inventory, and stops counting once InitSave
 * has replaced both.
 */
#include "tests/data/root/GlobalDataTestSupport.h"

#include "data/models/RequirementViewCounterModel.h"
#include "data/statistics/TournamentStatistics.h"

#include <gtest/gtest.h>

namespace Data::Testing {
namespace {

using Metagame::RequirementViewCounterModel;
using Metagame::Inventory::OperationType;
using Metagame::MetagameTablesData::GameTournament::RequirementType;
using Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason;

// Each load of the state builds the hub anew over the inventory it builds.
TEST_F(GlobalDataFixture, TheTournamentHubCountsTheCurrentInventoryAfterEveryInitSave) {
    GlobalData& data = Create();
    EXPECT_EQ(data.GetTournamentStatistics(), nullptr) << "before the save is loaded";
    data.InitBaseData();
    ASSERT_NE(data.GetTournamentStatistics(), nullptr);
    RequirementViewCounterModel first("Icon_1", RequirementType::BuyGems);
    // The hub takes the counter by address, so the counter is a local that lives until the end of
    // the test, past the second load.
    data.GetTournamentStatistics()->RegisterCounter(OperationType::Register, &first);
    data.GetInventory()->AddItem("Currency_Emerald", 4, ChangeAmountReason::BuyIAPInStore);
    EXPECT_EQ(first.Count, 4);

    data.InitSave();
    ASSERT_NE(data.GetTournamentStatistics(), nullptr);
    RequirementViewCounterModel second("Icon_2", RequirementType::BuyGems);
    // The hub is fetched again because the one from before InitSave belongs to the earlier
    // inventory.
    data.GetTournamentStatistics()->RegisterCounter(OperationType::Register, &second);
    data.GetInventory()->AddItem("Currency_Emerald", 3, ChangeAmountReason::BuyIAPInStore);
    EXPECT_EQ(second.Count, 3);
    // Had the first counter followed the new inventory, the 3 added gems would bring it to 7.
    EXPECT_EQ(first.Count, 4) << "hooked on the inventory that went";
}

} // namespace
} // namespace Data::Testing
