#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame::MetagameTablesData::GameTournament {

// The league of a final tournament place.
enum class CategoryType : std::int32_t {
    Leaders = 0,
    Middles = 1,
    Outsiders = 2,
};

HALVO_ENUM(CategoryType, Leaders, Middles, Outsiders)

} // namespace Metagame::MetagameTablesData::GameTournament
