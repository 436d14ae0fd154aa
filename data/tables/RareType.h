/*
 * Two rarity grades with fixed numeric values, repeated by name in the HALVO_ENUM list.
 */
#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame::MetagameTablesData::GameTournament {

enum class RareType : std::int32_t {
    Common = 0,
    Rare = 1,
};

HALVO_ENUM(RareType, Common, Rare)

} // namespace Metagame::MetagameTablesData::GameTournament
