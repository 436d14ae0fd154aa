#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame::Store {

// The label an in-app pack's slot shows.
enum class BadgeType : std::int32_t {
    None = 0,
    FirstSale = 1,
    Popularly = 2,
    Profitably = 3,
};

HALVO_ENUM(BadgeType, None, FirstSale, Popularly, Profitably)

} // namespace Metagame::Store
