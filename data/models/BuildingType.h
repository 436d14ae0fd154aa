/*
 * Lists the building kinds with explicit numbers; 0 stands for no known kind and is what a default
 * BuildingModel starts with.
 */
#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame {

enum class BuildingType : std::int32_t {
    Unknown = 0,
    Smithy = 1,
    Storage = 2,
    Ferma = 3,
    Mine = 4,
    Shop = 5,
    Chest = 6,
    Quarry = 7,
    Library = 8,
};

HALVO_ENUM(BuildingType, Unknown, Smithy, Storage, Ferma, Mine, Shop, Chest, Quarry, Library)

} // namespace Metagame
