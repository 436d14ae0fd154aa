/*
 * Spins the lottery in the running game and follows the result through the inventory, the lottery
 * model and a restart. OpenMap boots to the map and FindLottery waits until the map's root holds
 * its lottery controller. The first spin goes through the record that a window would receive, and
 * the second calls the controller with a prize set in advance. The root and its controllers belong
 * to one run, so they are looked up again after the restart.
 */
#include "tests/app/GameBoot.h"

#include "data/inventory/Inventory.h"
#include "data/models/CurrencyType.h"
#include "data/models/GameProgressModel.h"
#include "data/models/LotteryModel.h"
#include "data/root/GlobalData.h"
#include "metagame/root/MetagameController.h"
#include "metagame/store/LotteryController.h"
#include "platform/engine/Object.h"
#include "ui/metagame/MetaGameUIController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Metagame::EntityType;
using Metagame::Store::LotteryRefreshInfo;

// The packed game on the map for a player who has finished the first story mission and holds the
// sample's two lottery tickets.
class LotteryBootTest : public AppTesting::GameBoot {
protected:
    // `data` is read after the boot because BootToMapAfter goes through two runs, and only the
    // second one's instance is in use.
    void OpenMap() {
        ASSERT_NO_FATAL_FAILURE(BootToMapAfter({"01_001_Mission"}));
        data = Data::GlobalData::instance();
        ASSERT_NE(data, nullptr);
        ASSERT_NO_FATAL_FAILURE(FindLottery());
    }
    // Plays until the map root holds its lottery.
    void FindLottery() {
        ASSERT_TRUE(PlayUntil([this] {
            root = Engine::Object::FindObjectOfType<Metagame::MetagameController>();
            return root && root->controllerSlots().lottery.get();
        })) << Errors();
    }

    Data::GlobalData* data = nullptr;
    Metagame::MetagameController* root = nullptr;
};

TEST_F(LotteryBootTest, AOneSpinWithTheSampleTicketsGivesTheWolfAndARestartKeepsTheCounters) {
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    Metagame::Inventory::Inventory& inventory = *data->GetInventory();
    EXPECT_EQ(inventory.GetCarrencyCount(Metagame::CurrencyType::LotteryTickets, 0), 2);
    EXPECT_FALSE(inventory.CheckUnlockItem("Helper_Wolf"));

    // The window's way in: its record, asked for again once it listens.
    auto* ui = Engine::Object::FindObjectOfType<UI::Metagame::MetaGameUIController>();
    ASSERT_NE(ui, nullptr);
    std::shared_ptr<LotteryRefreshInfo> record;
    // The callback writes to the local `record`, so the registration must end before that variable
    // does. The scoped handle takes care of this.
    auto listening = ui->RegisterEntityRefresherScoped(
        EntityType::Lottery, [&record](const std::shared_ptr<Metagame::BaseRefreshInfo>& info) {
            // A record of another type turns into null here and would fail the check after the
            // refresh.
            record = std::dynamic_pointer_cast<LotteryRefreshInfo>(info);
        });
    auto* lottery = dynamic_cast<Metagame::Store::LotteryController*>(root->controllerSlots().lottery.get());
    ASSERT_NE(lottery, nullptr);
    // The record is checked with no frame in between, so RefreshLottery has to push it to the
    // listener before it returns.
    lottery->RefreshLottery();
    ASSERT_NE(record, nullptr);

    std::vector<std::string> won;
    // The spin reports its prize through the callback before it returns, which lets `won` be
    // checked at once.
    record->OneSpinAction([&won](const Metagame::MetagameTablesData::LotteryRewardData& reward,
                                 Metagame::LotteryRewardType) { won.push_back(reward.ID()); });
    EXPECT_EQ(won, std::vector<std::string>{"Lottery_Wolf"});
    EXPECT_TRUE(inventory.CheckUnlockItem("Helper_Wolf"));
    // One spin costs one of the two tickets. The last ticket pays for the second spin at the end.
    EXPECT_EQ(inventory.GetCarrencyCount(Metagame::CurrencyType::LotteryTickets, 0), 1);
    EXPECT_TRUE(data->GetLotteryModel()->HadFirstSpin());
    EXPECT_EQ(data->GetLotteryModel()->GetOneSpinCount(), 1);
    EXPECT_EQ(Errors(), "");

    // A restart keeps the counters and the first-spin flag.
    listening.Reset();
    data->SaveGame();
    NewRun();
    ASSERT_EQ(Boot(), "Scenes/Map") << Errors();
    // `inventory`, `root` and `lottery` point into the run that has ended. The new run's data is
    // fetched here and its root by FindLottery further down.
    data = Data::GlobalData::instance();
    ASSERT_NE(data, nullptr);
    Metagame::LotteryModel& saved = *data->GetLotteryModel();
    EXPECT_TRUE(saved.HadFirstSpin());
    // A single spin moves both the epic and the legendary counter from 0 to 1, and both values
    // have to come back from the save.
    EXPECT_EQ(saved.GetEpicSpinCount().Get(), 1);
    EXPECT_EQ(saved.GetLegendarySpinCount().Get(), 1);
    EXPECT_EQ(saved.GetWinHistory().size(), 1u);
    EXPECT_TRUE(data->GetInventory()->CheckUnlockItem("Helper_Wolf"));

    // The developer tools' forced prize reaches the new map's lottery.
    ASSERT_NO_FATAL_FAILURE(FindLottery());
    // Both settings are made on the root before the spin: which reward to give, and that it is to
    // be used.
    root->SetDebugLotteryRewardID("Lottery_Crystals");
    root->SetUseDebugLotteryReward(true);
    const std::int32_t crystals = data->GetInventory()->GetCarrencyCount(Metagame::CurrencyType::DarkCrystals, 0);
    std::vector<Metagame::LotteryRewardType> kinds;
    // A cast to a reference throws on a wrong type, so no null check is needed.
    dynamic_cast<Metagame::Store::LotteryController&>(*root->controllerSlots().lottery.get())
        .SpinOne([&kinds](const Metagame::MetagameTablesData::LotteryRewardData&, Metagame::LotteryRewardType kind) {
            kinds.push_back(kind);
        });
    EXPECT_EQ(kinds, std::vector<Metagame::LotteryRewardType>{Metagame::LotteryRewardType::Cristals});
    // The forced prize still goes through the normal spin: it adds 15 crystals to the stock and
    // takes the last ticket, from 1 to 0.
    EXPECT_EQ(data->GetInventory()->GetCarrencyCount(Metagame::CurrencyType::DarkCrystals, 0), crystals + 15);
    EXPECT_EQ(data->GetInventory()->GetCarrencyCount(Metagame::CurrencyType::LotteryTickets, 0), 0);
}

} // namespace
