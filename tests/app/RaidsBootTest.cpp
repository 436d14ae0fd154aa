#include "tests/app/GameBoot.h"

#include "core/scenes/SceneManagerProxy.h"
#include "core/time/GameDateTime.h"
#include "data/global/MissionProgressModel.h"
#include "data/inventory/Inventory.h"
#include "data/models/CurrencyType.h"
#include "data/models/RaidsModel.h"
#include "data/root/GlobalData.h"
#include "data/tables/MetagameData.h"
#include "data/views/RewardInfo.h"
#include "platform/engine/Object.h"
#include "platform/runtime/TimeSpan.h"
#include "tests/common/ScenesRecorder.h"
#include "tests/common/windows/WindowDriver.h"
#include "ui/map/RaidUIView.h"
#include "ui/map/RaidViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The packed game on the map for a player past the raids' unlock.
class RaidsBootTest : public AppTesting::GameBoot {
protected:
    void OpenMap() {
        ASSERT_NO_FATAL_FAILURE(BootToMapAfter({"01_001_Mission", "01_002_Mission", "01_003_Mission", "01_004_Mission",
                                                "01_005_Mission", "01_006_Mission"}));
        data = Data::GlobalData::instance();
        ASSERT_NE(data, nullptr);
        ASSERT_TRUE(PlayUntil([this] { return Raids().RaidMissions && !Raids().RaidMissions->empty(); })) << Errors();
    }
    Metagame::RaidsModel& Raids() const { return *data->GetRaids(); }
    // A new run of the game on the saved state, back on the map once its raid view has had the pool.
    void RestartGame() {
        data->SaveGame();
        NewRun();
        ASSERT_EQ(Boot(), "Scenes/Map") << Errors();
        // The map's run from here: a later start-up's package loading is the boot suite's concern.
        quiet.Clear();
        data = Data::GlobalData::instance();
        ASSERT_NE(data, nullptr);
        ASSERT_TRUE(PlayUntil([this] { return Shown() == Raids().RaidMissions->size(); })) << Errors();
    }
    std::int32_t Emeralds() const { return data->GetInventory()->GetCarrencyCount(Metagame::CurrencyType::Emerald, 0); }
    static std::int64_t NowTicks() { return Halvo::Core::TimeUtils::GameDateTime::Now().Ticks(); }
    // The pool as the save holds it: each raid with its hero and site.
    std::vector<std::tuple<std::string, Metagame::HeroType, std::int32_t>> Pool() const {
        std::vector<std::tuple<std::string, Metagame::HeroType, std::int32_t>> pool;
        for (const auto& raid : *Raids().RaidMissions)
            pool.emplace_back(raid.RaidMissionID, raid.HeroType, raid.IndexPos);
        return pool;
    }
    // The raid sites the raid view shows.
    std::size_t Shown() const {
        std::size_t shown = 0;
        for (auto* site : Engine::Object::FindObjectsOfType<UI::Map::RaidUIView>())
            shown += site->sceneObject().activeSelf() ? 1 : 0;
        return shown;
    }
    // The pool the player level's plan asks for, counting only the difficulties the finished story opens.
    std::size_t PlanSize() const {
        const auto& tables = *data->GetMetagameData();
        const std::int32_t level = data->GetInventory()->GetCarrencyCount(Metagame::CurrencyType::PlayerLevel, 0);
        const auto* plan = &tables.Raids.back();
        for (const auto& row : tables.Raids)
            if (row.PlayerLevel() == level) {
                plan = &row;
                break;
            }
        EXPECT_EQ(plan->CountDifficulty_3() + plan->CountDifficulty_4() + plan->CountDifficulty_5(), 0)
            << "the sample plan at level " << level << " draws locked difficulties";
        EXPECT_EQ(plan->BonusDifficulty_3() + plan->BonusDifficulty_4() + plan->BonusDifficulty_5(), 0)
            << "the sample plan at level " << level << " draws locked bonuses";
        const std::int32_t bonuses = plan->BonusDifficulty_1() + plan->BonusDifficulty_2();
        return static_cast<std::size_t>(plan->CountDifficulty_1() + plan->CountDifficulty_2() +
                                        std::min(bonuses, plan->MaxBonuses()));
    }

    Data::GlobalData* data = nullptr;
    Halvo::Testing::WindowDriver windows{scenario};
};

TEST_F(RaidsBootTest, TheMapShowsAPoolOfThePlansSizeAndRefillsItAfterTheCooldownAndTheDelay) {
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    const std::size_t size = PlanSize();
    EXPECT_EQ(Raids().RaidMissions->size(), size);
    EXPECT_EQ(Shown(), size);
    EXPECT_EQ(Raids().State, Metagame::RaidState::Idle);
    const std::int64_t refill = Raids().NextRaidRefillTime;

    // "CooldownRaid" is 240 minutes: the pool expires, and "DelayRaid" 2 s of real time later a new one comes.
    scenario.Advance(Runtime::TimeSpan::FromMinutes(240) + Runtime::TimeSpan::FromSeconds(1));
    scenario.Tick();
    EXPECT_EQ(Raids().State, Metagame::RaidState::Finish);
    EXPECT_EQ(Raids().NextRaidRefillTime, refill);
    scenario.Tick(1.0, 2);
    EXPECT_EQ(Raids().State, Metagame::RaidState::Idle);
    EXPECT_GT(Raids().NextRaidRefillTime, refill);
    EXPECT_EQ(Raids().RaidMissions->size(), size);
    EXPECT_EQ(Shown(), size);
    EXPECT_EQ(quiet.Count(Runtime::LogLevel::Error) + quiet.Count(Runtime::LogLevel::Exception), 0u) << Errors();
}

// A tap on a raid site opens its mission through the root's start: the hand-over record holds that raid, and the
// loading window is asked for its level; the sample content has no scene for it, so the switch is recorded.
TEST_F(RaidsBootTest, ATapOnARaidSiteFillsTheHandOverRecordAndSwitchesToTheRaidsLevel) {
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    ASSERT_TRUE(PlayUntil([this] { return Shown() == Raids().RaidMissions->size(); })) << Errors();
    const Metagame::RaidModelInfo raid = Raids().RaidMissions->back();
    const auto& rows = data->GetMetagameData()->RaidMissions;
    const auto row =
        std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.ID() == raid.RaidMissionID; });
    ASSERT_NE(row, rows.end());
    const auto* reward = data->GetMetagameData()->GetRewardData(row->RewardIndex());
    ASSERT_NE(reward, nullptr);
    auto scenes = std::make_unique<Halvo::Testing::ScenesRecorder>(true);
    const auto requests = scenes->requests;
    Utils::SceneManagerProxy::SetDefaultInstance(std::move(scenes));

    ASSERT_TRUE(windows.Click("Map/MapCanvas/Raids/RaidSite_" + std::to_string(raid.IndexPos))) << Errors();
    ASSERT_TRUE(PlayUntil([&] { return !requests->empty() && requests->back().starts_with("additive "); })) << Errors();
    const Game::MissionProgressModel* record = data->GetGameSettings();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->MissionID, raid.RaidMissionID);
    const auto* level = data->GetMetagameData()->GetLevelData(row->LevelIndex());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(record->LevelID, level->ID());
    EXPECT_EQ(record->MissionType, Metagame::MissionType::Raid);
    EXPECT_EQ(record->HeroType, raid.HeroType);
    EXPECT_EQ(record->PlayerHelperChargeCount, row->PlayerHelperChargeCount());
    ASSERT_NE(record->MissionRewardModel.RewardInfo, nullptr);
    EXPECT_EQ(record->MissionRewardModel.RewardInfo->TotalGold(), row->GetRewardGold());
    EXPECT_EQ(record->MissionRewardModel.RewardInfo->TotalExp, row->RewardExp());
    EXPECT_EQ(record->MissionRewardModel.ChestItemID, reward->ChestItemID());
    EXPECT_EQ(*requests, (std::vector<std::string>{"unload Scenes/Map", "additive Scenes/Levels/" + level->ID()}));
}

// Back from the last raid of the pool, the bar offers the refill for the cooldown left: 90 minutes at 0.5 emeralds a
// minute. The bought pool lasts a whole cooldown: the old refill time passes without finishing it.
TEST_F(RaidsBootTest, APaidRefillOnTheMapChargesOnceAndItsPoolLastsAWholeCooldown) {
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    const std::size_t size = PlanSize();
    const std::int64_t refill = Raids().NextRaidRefillTime;
    Raids().RaidMissions->clear();
    ASSERT_NO_FATAL_FAILURE(RestartGame());
    EXPECT_EQ(Raids().NextRaidRefillTime, refill);
    EXPECT_EQ(Shown(), 0u);
    data->GetInventory()->AddItem("Currency_Emerald", 100,
                                  Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason::TakeOnStart);
    scenario.Advance(Runtime::TimeSpan::FromMinutes(150));
    scenario.Tick();
    const std::int32_t emeralds = Emeralds();

    ASSERT_TRUE(windows.Click("Map/MapCanvas/RaidBar/Cloud/Restart")) << Errors();
    EXPECT_EQ(Emeralds(), emeralds - 45);
    EXPECT_EQ(Raids().State, Metagame::RaidState::Idle);
    EXPECT_EQ(Raids().RaidMissions->size(), size);
    EXPECT_EQ(Shown(), size);
    const std::int64_t cooldown = Runtime::TimeSpan::FromMinutes(240).Ticks();
    EXPECT_NEAR(static_cast<double>(Raids().NextRaidRefillTime - NowTicks()), static_cast<double>(cooldown),
                static_cast<double>(Runtime::TimeSpan::FromSeconds(1).Ticks()));
    const std::int64_t bought = Raids().NextRaidRefillTime;

    scenario.Advance(Runtime::TimeSpan::FromMinutes(91));
    scenario.Tick(1.0, 3);
    EXPECT_EQ(Raids().State, Metagame::RaidState::Idle) << "the old refill time finished the bought pool";
    EXPECT_EQ(Raids().NextRaidRefillTime, bought);
    scenario.Advance(Runtime::TimeSpan::FromMinutes(150));
    scenario.Tick();
    EXPECT_EQ(Raids().State, Metagame::RaidState::Finish);
    EXPECT_EQ(Emeralds(), emeralds - 45) << "the refill was charged again";
    EXPECT_EQ(quiet.Count(Runtime::LogLevel::Error) + quiet.Count(Runtime::LogLevel::Exception), 0u) << Errors();
}

TEST_F(RaidsBootTest, ARestartKeepsThePoolAndItsRefillTime) {
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    const auto pool = Pool();
    const std::int64_t refill = Raids().NextRaidRefillTime;

    ASSERT_NO_FATAL_FAILURE(RestartGame());
    EXPECT_EQ(Pool(), pool);
    EXPECT_EQ(Raids().NextRaidRefillTime, refill);
    EXPECT_EQ(Raids().State, Metagame::RaidState::Idle);
    EXPECT_EQ(Shown(), pool.size());
    EXPECT_EQ(quiet.Count(Runtime::LogLevel::Error) + quiet.Count(Runtime::LogLevel::Exception), 0u) << Errors();
}

} // namespace
