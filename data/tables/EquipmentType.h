#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame {

// Equipment slots of a hero; only the first three carry catalogue items.
enum class EquipmentType : std::int32_t {
    Weapon = 0,
    Cuirass = 1,
    Scapular = 2,
    Wrist = 3,
    Boots = 4,
    Unknown = 5,
};

HALVO_ENUM(EquipmentType, Weapon, Cuirass, Scapular, Wrist, Boots, Unknown)

} // namespace Metagame
