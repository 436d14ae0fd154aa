#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace UI::Utils {

// ForfardDirect: item 0 at normalized position 0; BackDirect: mirrored, item 0 at position 1.
enum class FastScrollType : std::int32_t {
    ForfardDirect = 0,
    BackDirect = 1,
};
HALVO_ENUM(FastScrollType, ForfardDirect, BackDirect)

} // namespace UI::Utils
