/*
 * Adds two resource limits to the common building row. The limits are plain stored numbers:
 * nothing here enforces them or checks their range.
 */
#pragma once

#include "data/tables/BaseBuildingItem.h"
#include "platform/runtime/Record.h"

#include <cstdint>

namespace Metagame::MetagameTablesData::InventoryItems {

// One level of the storage building: the most herbage and metal the player may hold.
class StorageBuildingItem : public BaseBuildingItem {
public:
    std::int32_t HerbageStorageLimit() const { return _herbageStorageLimit; }
    void SetHerbageStorageLimit(std::int32_t value) { _herbageStorageLimit = value; }
    std::int32_t MetalStorageLimit() const { return _metalStorageLimit; }
    void SetMetalStorageLimit(std::int32_t value) { _metalStorageLimit = value; }

    // These strings have no leading underscore, unlike the members they stand for, so the two
    // spellings must not be mixed up.
    HALVO_FIELDS_DERIVED(StorageBuildingItem, BaseBuildingItem,
                         HALVO_FIELD(_herbageStorageLimit, "HerbageStorageLimit"),
                         HALVO_FIELD(_metalStorageLimit, "MetalStorageLimit"))

private:
    // Zero until the row's data or a setter fills it.
    std::int32_t _herbageStorageLimit = 0;
    std::int32_t _metalStorageLimit = 0;
};

} // namespace Metagame::MetagameTablesData::InventoryItems
