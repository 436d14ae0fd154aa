/*
 * Adds a building type and a level to the upgradable item row and lists both for the record
 * system.
 */
#pragma once

#include "data/tables/BaseUpgradableItem.h"
#include "data/models/BuildingType.h"
#include "platform/runtime/Record.h"

#include <cstdint>

namespace Metagame::MetagameTablesData::InventoryItems {

// One level row of a town building.
class BaseBuildingItem : public BaseUpgradableItem {
public:
    Metagame::BuildingType GetBuildingType() const { return _buildingType; }
    void SetBuildingType(Metagame::BuildingType value) { _buildingType = value; }
    std::int32_t Level() const { return _level; }
    void SetLevel(std::int32_t value) { _level = value; }

    // The quoted names are separate from the member names: renaming a member leaves them as they
    // are.
    HALVO_FIELDS_DERIVED(BaseBuildingItem, BaseUpgradableItem, HALVO_FIELD(_buildingType, "BuildingType"),
                         HALVO_FIELD(_level, "Level"))

private:
    // A row that sets neither field stays Unknown at level 0.
    Metagame::BuildingType _buildingType = Metagame::BuildingType::Unknown;
    std::int32_t _level = 0;
};

} // namespace Metagame::MetagameTablesData::InventoryItems
