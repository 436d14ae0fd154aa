#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame {

// Whether a display price came from the store's product list.
enum class PriceState : std::int32_t {
    Valid = 0,
    // The product list has not been filled yet.
    NotInited = 1,
    // The filled list has no product of that id.
    MissProductID = 2,
};

HALVO_ENUM(PriceState, Valid, NotInited, MissProductID)

} // namespace Metagame
