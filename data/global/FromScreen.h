#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Data {

// Where a request to open a screen came from; the store reports it.
enum class FromScreen : std::int32_t {
    Any = 0,
    ShortOfMoney = 1,
    FromGame = 2,
};

HALVO_ENUM(FromScreen, Any, ShortOfMoney, FromGame)

} // namespace Data
