#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame::MetagameTablesData::Chests {

// Which hero's cards a chest gives.
enum class CardFilterType : std::int32_t {
    All = 0,
    Alesha = 1,
    Dobrynya = 2,
    Ilya = 3,
};

HALVO_ENUM(CardFilterType, All, Alesha, Dobrynya, Ilya)

} // namespace Metagame::MetagameTablesData::Chests
