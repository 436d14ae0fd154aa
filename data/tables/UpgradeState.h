/*
 * Names the outcomes of an upgrade check: open, held back by player level or by price, or already
 * at the maximum.
 */
#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame::MetagameTablesData::InventoryItems {

enum class UpgradeState : std::int32_t {
    Normal = 0,
    PlayerLevelRequirement = 1,
    PriceRequirement = 2,
    MaxUpgrade = 3,
};

HALVO_ENUM(UpgradeState, Normal, PlayerLevelRequirement, PriceRequirement, MaxUpgrade)

} // namespace Metagame::MetagameTablesData::InventoryItems
