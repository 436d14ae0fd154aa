/*
 * Sets up a mission for win tests and adjusts its inventory, settings and reward record. Start
 * fills the mission record, creates the controller and steps the battle twice; the inventory
 * helpers work through the world's root, so that root must exist before they are called.
 */
#include "tests/game/mission/WinMission.h"

#include "data/models/ItemType.h"
#include "data/tables/SettingData.h"

#include <gtest/gtest.h>

namespace Game::Testing {

GameController& WinMission::Start(Metagame::MissionType type, const std::function<void(Data::GlobalData&)>& prepare,
                                  const std::function<void(GameController&)>& configure) {
    Data::GlobalData& root = world.CreateRoot();
    world.mission->MissionType = type;
    world.mission->MissionID = "mission_test";
    world.mission->LevelID = "level_test";
    MissionRewardInfo& reward = world.mission->MissionRewardModel;
    reward.GoldBag = 10;
    reward.GoldEnemy = 20;
    reward.GoldDestructible = 30;
    reward.ChestCount = 0;
    // Called after the defaults above, so values a caller writes to the mission record here
    // replace them.
    if (prepare)
        prepare(root);
    controller = &world.CreateController([&](GameController& created) {
        // The doubles are attached ahead of `configure`, which can therefore still replace them.
        created.SetQuestStatistics(&quests);
        created.SetTournamentStatistics(&tournament);
        created.SetChestUtils(&chests);
        if (configure)
            configure(created);
    });
    world.battle.Step();
    world.battle.Step();
    return *controller;
}

void WinMission::SetCount(Metagame::CurrencyType type, std::int32_t count) {
    auto* item = inventory().GetItemByCurrencyType(type);
    ASSERT_NE(item, nullptr) << Runtime::EnumName(type);
    // The amount is changed by the difference: going from 5 to 2 removes 3, from 2 to 5 adds 3,
    // and an equal count adds 0.
    if (count < item->Count())
        inventory().RemoveItem(item, item->Count() - count, Reason::InitWhithZeroAmount);
    else
        inventory().AddItem(item, count - item->Count(), Reason::InitWhithZeroAmount);
}

void WinMission::SetMultiplier(Data::GlobalData& root, const char* value) {
    auto* tables = root.GetMetagameData();
    if (!tables->Settings)
        tables->Settings.emplace();
    auto& rows = *tables->Settings;
    // Erasing first keeps a second call from leaving two rows with the same ID.
    std::erase_if(rows, [](const auto& row) { return row.ParametrID() == "MultiplierGoldAdsReward"; });
    if (value)
        rows.emplace_back("MultiplierGoldAdsReward", value);
}

void WinMission::EmptyChestStash() {
    using Metagame::MetagameTablesData::ItemType;
    // Walks the enum by number, so chest types must lie between these two values; the count check
    // at the end catches a chest left outside.
    for (auto type = static_cast<int>(ItemType::CurrencyCommonChest);
         type <= static_cast<int>(ItemType::CurrencyLegendaryChest); ++type)
        for (auto* item : inventory().GetItemsByType(static_cast<ItemType>(type)))
            inventory().RemoveItem(item, item->Count(), Reason::InitWhithZeroAmount);
    ASSERT_EQ(inventory().GetCountChests(), 0);
}

void WinMission::SetRewardInfo(std::int32_t exp, std::int32_t gold, Metagame::Price currencies) {
    // The gold goes in as a callback that holds its own copy, since it can be called after this
    // function has returned.
    world.mission->MissionRewardModel.RewardInfo =
        std::make_shared<RewardInfo>([gold] { return gold; }, exp, nullptr, nullptr, std::move(currencies));
}

} // namespace Game::Testing
