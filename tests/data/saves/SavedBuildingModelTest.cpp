/*
 * Checks the view that SavedBuildingModel::Of gives on one type of building in a SaveLoad. The
 * view follows the holder and not a building: each query goes through the current state to its
 * building list, which is why the tests can replace the state or grow the list and keep using the
 * same view. What can't be found or read comes out as the default DateTime.
 */
#include "data/saves/SavedBuildingModel.h"

#include "data/saves/SaveLoad.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Data {
namespace {

using Metagame::BuildingModel;
using Metagame::BuildingType;

// Sets the binary form of the time and leaves LastTakeTime, the other saved form, at its default.
BuildingModel Building(BuildingType type, Runtime::DateTime lastTake) {
    BuildingModel building;
    building.Type = type;
    building._lastTakeTime = lastTake.ToBinary();
    return building;
}

std::unique_ptr<SaveLoadData> StateWith(std::vector<BuildingModel> buildings) {
    auto state = std::make_unique<SaveLoadData>();
    state->GetBuildingsModel()->Buildings = std::move(buildings);
    return state;
}

const Runtime::DateTime Monday(2026, 3, 2, 8, 30, 0, Runtime::DateTimeKind::Local);
const Runtime::DateTime Tuesday(2026, 3, 3, 9, 0, 0, Runtime::DateTimeKind::Local);

TEST(SavedBuildingModelTest, ReadsTheFirstSavedBuildingOfItsTypeFromTheHoldersCurrentState) {
    SaveLoad holder;
    const std::shared_ptr<const Metagame::IBuildingModel> mine = SavedBuildingModel::Of(holder, BuildingType::Mine);
    EXPECT_EQ(mine->LastTookTime(), Runtime::DateTime()) << "no state yet";

    // The Ferma entry in front shows that the type is matched, and the later time on the second
    // Mine shows that the first match wins, not the latest.
    holder.Reset(StateWith({Building(BuildingType::Ferma, Tuesday), Building(BuildingType::Mine, Monday),
                            Building(BuildingType::Mine, Tuesday)}));
    EXPECT_EQ(mine->LastTookTime(), Monday) << "the first of its type";

    // The list grows (and moves) as buildings are created; the view looks the building up again.
    std::vector<BuildingModel>& buildings = *holder.GetSaveLoadData()->GetBuildingsModel()->Buildings;
    // Enough entries to make the vector reallocate, which would leave a kept pointer to a building
    // dangling. Index 1 below is still the first Mine.
    for (int i = 0; i < 64; ++i)
        buildings.push_back(Building(BuildingType::Library, Monday));
    buildings[1]._lastTakeTime = Tuesday.ToBinary();
    EXPECT_EQ(mine->LastTookTime(), Tuesday);

    // A state adopted from the cloud replaces the current one.
    holder.Reset(StateWith({Building(BuildingType::Mine, Monday.AddDays(7))}));
    EXPECT_EQ(mine->LastTookTime(), Monday.AddDays(7));
}

TEST(SavedBuildingModelTest, AMissingBuildingOrUnreadableTimeIsTheZeroDate) {
    SaveLoad holder;
    const auto quarry = SavedBuildingModel::Of(holder, BuildingType::Quarry);
    holder.Reset(std::make_unique<SaveLoadData>());
    EXPECT_EQ(quarry->LastTookTime(), Runtime::DateTime()) << "no buildings created yet";

    holder.Reset(StateWith({Building(BuildingType::Mine, Monday)}));
    EXPECT_EQ(quarry->LastTookTime(), Runtime::DateTime()) << "no building of the type";

    // The type is found this time, so the zero date comes from the time itself.
    BuildingModel broken = Building(BuildingType::Quarry, Monday);
    broken._lastTakeTime = 0x3FFFFFFFFFFFFFFF; // ticks beyond the last date
    holder.Reset(StateWith({broken}));
    EXPECT_EQ(quarry->LastTookTime(), Runtime::DateTime());
}

TEST(SavedBuildingModelTest, ReadsTheLaterOfBothSavedFormsOfTheLastTake) {
    SaveLoad holder;
    BuildingModel older = Building(BuildingType::Ferma, Monday);
    older.LastTakeTime = Tuesday;
    holder.Reset(StateWith({older}));
    const auto farm = SavedBuildingModel::Of(holder, BuildingType::Ferma);
    EXPECT_EQ(farm->LastTookTime(), Tuesday);
    // The merge reaches the saved building: its binary field now holds Tuesday, where Building had
    // put Monday.
    EXPECT_EQ(holder.GetSaveLoadData()->GetBuildingsModel()->Buildings->front()._lastTakeTime, Tuesday.ToBinary());
}

} // namespace
} // namespace Data
