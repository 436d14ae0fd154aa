/*
 * Checks the arithmetic of production: stock grows with the game time since the last take, stops
 * at the level's limit, and moves to the inventory as far as the storage has room. The tests set
 * that time in the saved model or advance the clock, then call UseEntity and compare the
 * inventory, the stock left and the new time of the last take.
 */
#include "tests/metagame/buildings/BuildingsTestSupport.h"

#include "core/time/GameDateTime.h"
#include "data/tables/MetagameData.h"
#include "platform/runtime/TimeSpan.h"

#include <gtest/gtest.h>

namespace Metagame::Buildings {
namespace {

using Runtime::TimeSpan;

// The farm's first level makes 10 herbage an hour and holds 50; the storage's first level holds 1000 herbage.
class ProductionTest : public Testing::BuildingsFixture {
protected:
    // The edit goes to the base constructor because the tables are started there, before this
    // class's own body would run.
    ProductionTest()
        : BuildingsFixture([](MetagameTablesData::MetagameData& data) {
            for (auto& row : data.MiningBuildingItems)
                if (row.ID() == "Building_Ferma" && row.Level() == 1) {
                    row.SetMiningSpeed(10.0f);
                    row.SetStorageLimit(50);
                }
        }) {}

    static Runtime::DateTime Now() { return Halvo::Core::TimeUtils::GameDateTime::Now(); }
    BuildingModel& Farm() { return buildings().GetBuildingModel(BuildingType::Ferma); }
};

TEST_F(ProductionTest, WholeUnitsAreMadeUpToTheLevelsLimitAndATakeKeepsWhatDoesNotFitTheStorage) {
    Make();
    controller->MiningBuildingUnlock(true, BuildingType::Ferma);
    ASSERT_EQ(Building(BuildingType::Ferma).storageLimit(), 1000);
    struct Case {
        const char* name;
        std::int32_t held;
        double hours;
        std::int32_t ready, added, kept;
        double lastTakeHoursBack;
    };
    // Take "a part fits": 3.5 hours make 35, the storage has room for 1000 - 980 = 20, and the 15
    // left over equal 1.5 hours of production, so the last take is set 1.5 hours back. With no
    // room nothing moves and the time stays 3.5 hours back. In the last row 3.55 hours make 35.5;
    // the half unit is lost because the take sets the time to now.
    const Case cases[] = {
        {"3.5 hours", 100, 3.5, 35, 35, 0, 0.0},
        {"capped by the level", 100, 6.0, 50, 50, 0, 0.0},
        {"a part fits", 980, 3.5, 35, 20, 15, 1.5},
        {"storage full", 1000, 3.5, 35, 0, 35, 3.5},
        {"storage over its limit", 1200, 3.5, 35, 0, 35, 3.5},
        {"the unit in production is dropped", 100, 3.55, 35, 35, 0, 0.0},
    };
    for (const Case& c : cases) {
        Hold("Currency_Herbage", c.held);
        // The last take is moved back instead of the clock forward. The exact comparison of times
        // below needs Now() to read the same throughout a case.
        Farm().SetLastTookTime(Now().AddHours(-c.hours));
        MiningBuilding& farm = Building(BuildingType::Ferma);
        EXPECT_EQ(farm.GetCount(), c.ready) << c.name;

        controller->UseEntity(EntityType::Ferma);
        EXPECT_EQ(Held("Currency_Herbage"), c.held + c.added) << c.name;
        EXPECT_EQ(farm.GetCount(), c.kept) << c.name;
        EXPECT_EQ(Farm().LastTookTime(), Now().AddHours(-c.lastTakeHoursBack)) << c.name;
        const auto record = LastMining(EntityType::Ferma);
        ASSERT_TRUE(record) << c.name;
        EXPECT_EQ(record->GetCount(), c.kept) << c.name << ": the record reads the stock as it stands";
    }
}

TEST_F(ProductionTest, ALockedBuildingMakesNothingAndUnlockingAgainKeepsItsProduction) {
    Make();
    MiningBuilding& farm = Building(BuildingType::Ferma);
    EXPECT_EQ(farm.GetCount(), -1);
    // These 3 hours would be worth 30 herbage, but a locked building reports -1 and the take
    // leaves the 100 untouched.
    scenario.Advance(TimeSpan::FromHours(3));
    controller->UseEntity(EntityType::Ferma);
    EXPECT_EQ(Held("Currency_Herbage"), 100);

    controller->MiningBuildingUnlock(true, BuildingType::Ferma);
    EXPECT_EQ(farm.GetCount(), 0) << "production starts at the unlock";
    scenario.Advance(TimeSpan::FromHours(2));
    // Neither call may restart production or lock the farm again: 2 hours at 10 still read 20.
    controller->MiningBuildingUnlock(true, BuildingType::Ferma);
    controller->MiningBuildingUnlock(false, BuildingType::Ferma);
    EXPECT_TRUE(Farm().Unlocked);
    EXPECT_EQ(farm.GetCount(), 20);
}

} // namespace
} // namespace Metagame::Buildings
