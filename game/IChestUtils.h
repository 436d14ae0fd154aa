#pragma once

#include "data/inventory/InventoryItemSet.h"

#include <memory>
#include <string_view>

namespace Metagame {
class ChestFillingInfo;
}

namespace Metagame::Inventory {
class Inventory;
}

namespace Metagame::MetagameTablesData {
class MetagameData;
}

namespace Metagame::MetagameTablesData::Chests {
class ChestData;
}

namespace Metagame::Chests {

// What the win step uses of the metagame's chest helpers. Implemented by the metagame core's ChestUtils
// (subsystem 9, not built yet); without one a raid chest draws nothing and a won chest has no preview.
class IChestUtils {
public:
    virtual ~IChestUtils() = default;
    // Fills the set with the chest's drawn contents; nothing for an unknown or non-chest item.
    virtual void GenerateChestItemSet(const MetagameTablesData::MetagameData& tables,
                                      const Inventory::Inventory& inventory, std::string_view chestItemID,
                                      Inventory::InventoryItemSet& set) = 0;
    // The preview of what a chest row may give (a chest outside the slots: no button).
    virtual std::shared_ptr<ChestFillingInfo>
    MakeChestFillingInfo(const MetagameTablesData::Chests::ChestData& chest) = 0;
};

} // namespace Metagame::Chests
