#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame {

// The kind of a lottery prize as the lottery window shows it: gold, dark crystals, or anything else (helpers).
enum class LotteryRewardType : std::int32_t {
    Gold = 0,
    Cristals = 1,
    Helper = 2,
};

HALVO_ENUM(LotteryRewardType, Gold, Cristals, Helper)

} // namespace Metagame
