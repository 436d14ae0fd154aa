#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame::PromoCode {

// The two tabs of the library's panel; reported by name in the "Library" analytics.
enum class LibraryPanelState : std::int32_t { None = -1, Building = 0, Share = 1 };
HALVO_ENUM(LibraryPanelState, None, Building, Share)

} // namespace Metagame::PromoCode
