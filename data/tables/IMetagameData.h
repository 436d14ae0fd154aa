#pragma once

#include "data/tables/GameItem.h"
#include "data/models/InventoryItem.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Metagame::MetagameTablesData {

// What the inventory reads of the configuration tables.
class IMetagameData {
public:
    virtual ~IMetagameData() = default;

    // Every catalogue entry, in catalogue order.
    virtual std::vector<InventoryItems::GameItem*> GetGameItems() const = 0;
    // Null for an unknown id.
    virtual InventoryItems::GameItem* GetGameItem(std::string_view id) const = 0;
    // The ids of the items the inventory always keeps an entry for.
    virtual std::vector<std::string> GetInventoryItemIDs() const = 0;
    // The starting inventory.
    virtual const std::vector<InventoryItems::InventoryItem>& GetInventoryItems() const = 0;
    virtual float GetSettingFloatParametr(std::string_view paramID, float value) const = 0;
    virtual std::int32_t GetSettingIntParametr(std::string_view paramID, std::int32_t value) const = 0;
    // Empty text for a missing row, nothing for a missing settings table.
    virtual std::optional<std::string> GetSettingStringParametr(std::string_view paramID) const = 0;
};

} // namespace Metagame::MetagameTablesData
