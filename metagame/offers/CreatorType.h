#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame::Offers {

// Who makes an offer row into a current offer: a plain offer, or the tournament week's player helper.
enum class CreatorType : std::int32_t {
    Default = 0,
    PlayerHelper = 1,
};

HALVO_ENUM(CreatorType, Default, PlayerHelper)

} // namespace Metagame::Offers
