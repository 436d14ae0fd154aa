#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame::MetagameTablesData {

// What buying a store product does.
enum class GameProductType : std::int32_t {
    Chest = 0,
    InApp = 1,
    Gold = 2,
    FillHerbageStorage = 3,
    FillMetalStorage = 4,
};

HALVO_ENUM(GameProductType, Chest, InApp, Gold, FillHerbageStorage, FillMetalStorage)

} // namespace Metagame::MetagameTablesData
