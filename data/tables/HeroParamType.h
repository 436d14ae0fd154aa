#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame::MetagameTablesData::InventoryItems {

// The hero parameter that an equipment or consumable row raises.
enum class HeroParamType : std::int32_t {
    Health = 0,
    Damage = 1,
    CritDamage = 2,
    IncreasePercentHealth = 3,
    IncreaseValueHealth = 4,
    ApplyDamage = 5,
};

HALVO_ENUM(HeroParamType, Health, Damage, CritDamage, IncreasePercentHealth, IncreaseValueHealth, ApplyDamage)

} // namespace Metagame::MetagameTablesData::InventoryItems
