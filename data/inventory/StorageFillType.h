#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame::Inventory {

// Which of the two stored resources would reach its storage limit.
enum class StorageFillType : std::int32_t {
    NotFull = 0,
    HerbageFull = 1,
    MetalFull = 2,
    AllFull = 3,
};

HALVO_ENUM(StorageFillType, NotFull, HerbageFull, MetalFull, AllFull)

} // namespace Metagame::Inventory
