/*
 * Defines the upgrade states as a 32-bit enum with explicit, consecutive values from 0.
 */
#pragma once

#include <cstdint>

namespace Metagame::MetagameTablesData::InventoryItems {

enum class UpgradeState : std::int32_t {
    Normal = 0,
    PlayerLevelRequirement = 1,
    PriceRequirement = 2,
    MaxUpgrade = 3,
};

} // namespace Metagame::MetagameTablesData::InventoryItems
