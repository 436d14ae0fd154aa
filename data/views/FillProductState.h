#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame {

// Where a building's store product lookup stands, as its panel shows it.
enum class FillProductState : std::int32_t {
    // No lookup in this refresh (no product id, or the product is already held).
    Unuse = 0,
    Init = 1,
    NoInternet = 2,
    Success = 3,
    // The store failed to initialise, or the id is missing.
    Error = 4,
};

HALVO_ENUM(FillProductState, Unuse, Init, NoInternet, Success, Error)

} // namespace Metagame
