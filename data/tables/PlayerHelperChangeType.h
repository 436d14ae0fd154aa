#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame::MetagameTablesData::PlayerHelpers {

// The kind of the step from one helper row to the next row of the same helper.
enum class ChangeType : std::int32_t {
    None = 0,
    Upgrade = 1,
    Evolution = 2,
};

HALVO_ENUM(ChangeType, None, Upgrade, Evolution)

} // namespace Metagame::MetagameTablesData::PlayerHelpers
