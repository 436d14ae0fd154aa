#pragma once

#include "data/BaseUpgradableItem.h"
#include "platform/runtime/Record.h"

namespace Metagame::MetagameTablesData::InventoryItems {

// One level of the storage building. Its limit columns come with the buildings that read them.
class StorageBuildingItem : public BaseUpgradableItem {
public:
    HALVO_FIELDS_DERIVED(StorageBuildingItem, BaseUpgradableItem)
};

} // namespace Metagame::MetagameTablesData::InventoryItems
