#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame {

// The three heroes in table order; All marks items every hero uses.
enum class HeroType : std::int32_t {
    Alesha = 0,
    Dobrynya = 1,
    Ilya = 2,
    Unknown = 3,
    All = 4,
};

HALVO_ENUM(HeroType, Alesha, Dobrynya, Ilya, Unknown, All)

} // namespace Metagame
