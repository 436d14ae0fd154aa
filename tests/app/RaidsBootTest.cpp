#include "tests/app/GameBoot.h"

#include "data/inventory/Inventory.h"
#include "data/models/CurrencyType.h"
#include "data/models/RaidsModel.h"
#include "data/root/GlobalData.h"
#include "data/tables/MetagameData.h"
#include "platform/engine/Object.h"
#include "platform/runtime/TimeSpan.h"
#include "ui/map/RaidUIView.h"
#include "ui/map/RaidViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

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

} // namespace
