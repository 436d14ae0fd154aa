#pragma once

#include "data/BaseUpgradableItem.h"
#include "platform/runtime/Record.h"

#include <cstdint>

namespace Metagame::MetagameTablesData::InventoryItems {

// One level of a production building: how much it makes per hour and how much it holds.
class MiningBuildingItem : public BaseUpgradableItem {
public:
    float MiningSpeed() const { return _miningSpeed; }
    void SetMiningSpeed(float value) { _miningSpeed = value; }
    std::int32_t StorageLimit() const { return _storageLimit; }
    void SetStorageLimit(std::int32_t value) { _storageLimit = value; }

    HALVO_FIELDS_DERIVED(MiningBuildingItem, BaseUpgradableItem, HALVO_FIELD(_miningSpeed, "_miningSpeed"),
                         HALVO_FIELD(_storageLimit, "_storageLimit"))

private:
    float _miningSpeed = 0.0f;
    std::int32_t _storageLimit = 0;
};

} // namespace Metagame::MetagameTablesData::InventoryItems
