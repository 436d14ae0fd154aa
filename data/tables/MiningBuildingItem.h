#pragma once

#include "data/tables/BaseBuildingItem.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Metagame::MetagameTablesData::InventoryItems {

// One level of a production building: what it makes, how much per hour and how much it holds.
class MiningBuildingItem : public BaseBuildingItem {
public:
    // The amount from which the building shows as ready to take.
    std::int32_t MinCountTake() const { return _minCountTake; }
    void SetMinCountTake(std::int32_t value) { _minCountTake = value; }
    float MiningSpeed() const { return _miningSpeed; }
    void SetMiningSpeed(float value) { _miningSpeed = value; }
    std::int32_t StorageLimit() const { return _storageLimit; }
    void SetStorageLimit(std::int32_t value) { _storageLimit = value; }
    // The inventory item produced.
    const std::string& MiningItemID() const { return _miningItemID; }
    void SetMiningItemID(std::string value) { _miningItemID = std::move(value); }

    HALVO_FIELDS_DERIVED(MiningBuildingItem, BaseBuildingItem, HALVO_FIELD(_minCountTake, "MinCountTake"),
                         HALVO_FIELD(_miningSpeed, "MiningSpeed"), HALVO_FIELD(_storageLimit, "StorageLimit"),
                         HALVO_FIELD(_miningItemID, "MiningItemID"))

private:
    std::int32_t _minCountTake = 0;
    float _miningSpeed = 0.0f;
    std::int32_t _storageLimit = 0;
    std::string _miningItemID;
};

} // namespace Metagame::MetagameTablesData::InventoryItems
