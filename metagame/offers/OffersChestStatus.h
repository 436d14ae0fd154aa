#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame::Offers {

// What an offer chest shows; its animator reads the value as an integer.
enum class OffersChestStatus : std::int32_t {
    None = 0,
    // Not yet earned: a press shows what it may hold.
    Inactive = 1,
    // Earned and waiting to be opened.
    Active = 2,
    // Opened.
    Complete = 3,
};

HALVO_ENUM(OffersChestStatus, None, Inactive, Active, Complete)

} // namespace Metagame::Offers
