/*
 * Boots the packed game to the map and checks that a resource building's button follows the
 * inventory and the clock. The fixture brings the game to the map and keeps the global data
 * pointer, which the helpers read afterwards, so OpenMap has to succeed before Unlocked or Herbage
 * is called. The test then moves game time on, ticks a frame so the button can catch up, and
 * compares the stock before and after a tap.
 */
#include "tests/app/GameBoot.h"

#include "data/inventory/Inventory.h"
#include "data/models/BuildingsModel.h"
#include "data/models/GameProgressModel.h"
#include "data/root/GlobalData.h"
#include "metagame/root/MetagameController.h"
#include "platform/engine/Object.h"
#include "platform/runtime/TimeSpan.h"
#include "ui/map/MiningBuildingButton.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The packed game on the map for a player who has finished the story up to the farm's and the mine's unlock.
class MapBuildingsBootTest : public AppTesting::GameBoot {
protected:
    void OpenMap() {
        ASSERT_NO_FATAL_FAILURE(
            BootToMapAfter({"01_001_Mission", "01_002_Mission", "01_003_Mission", "01_004_Mission"}));
        data = Data::GlobalData::instance();
        ASSERT_NE(data, nullptr);
    }

    // Failure is recorded without ending the test and null comes back, so the caller has to assert
    // on the result before using it.
    UI::Map::MiningBuildingButton* Button(Metagame::EntityType type) const {
        for (auto* button : Engine::Object::FindObjectsOfType<UI::Map::MiningBuildingButton>())
            if (button->entityType() == type)
                return button;
        ADD_FAILURE() << "no building button for entity type " << static_cast<int>(type);
        return nullptr;
    }
    // A missing model, a missing list and an absent building all count as locked, which lets
    // PlayUntil poll this while the map is still filling its data.
    bool Unlocked(Metagame::BuildingType type) const {
        const Metagame::BuildingsModel* buildings = data->GetBuildingsModel();
        if (buildings == nullptr || !buildings->Buildings)
            return false;
        for (const Metagame::BuildingModel& building : *buildings->Buildings)
            if (building.Type == type)
                return building.Unlocked;
        return false;
    }
    std::int32_t Herbage() const { return data->GetInventory()->GetCarrencyCount(Metagame::CurrencyType::Herbage, -1); }

    Data::GlobalData* data = nullptr;
};

TEST_F(MapBuildingsBootTest, TheFarmsButtonShowsTheRealStockAsTimePassesAndATapTakesIt) {
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    ASSERT_TRUE(PlayUntil([this] { return Unlocked(Metagame::BuildingType::Ferma); })) << Errors();
    UI::Map::MiningBuildingButton* farm = Button(Metagame::EntityType::Ferma);
    ASSERT_NE(farm, nullptr);
    ASSERT_TRUE(PlayUntil([farm] { return farm->hasRecord(); })) << Errors();
    EXPECT_FALSE(farm->canTake()) << "just unlocked: nothing made yet";
    EXPECT_TRUE(Unlocked(Metagame::BuildingType::Mine));
    EXPECT_FALSE(Unlocked(Metagame::BuildingType::Quarry));

    // The farm's first level makes 30 an hour and shows as ready from 10.
    const std::int32_t herbage = Herbage();
    // One hour at 30 an hour gives 30, past the ready mark of 10, so the button offers the take
    // and the tap adds exactly 30.
    scenario.Advance(Runtime::TimeSpan::FromHours(1));
    scenario.Tick();
    EXPECT_TRUE(farm->canTake());
    farm->OnClick();
    EXPECT_EQ(Herbage(), herbage + 30);
    // The inventory is checked right after the tap, but the button's own state is checked only
    // after another frame.
    scenario.Tick();
    EXPECT_FALSE(farm->canTake()) << "the take is pushed back to the button";
    EXPECT_EQ(quiet.Count(Runtime::LogLevel::Error) + quiet.Count(Runtime::LogLevel::Exception), 0u) << Errors();
}

} // namespace
