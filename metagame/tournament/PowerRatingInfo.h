#pragma once

#include <cstdint>

namespace Metagame::Tournament {

// A bot's power and its rating now, for picking the power of the next week's bots.
struct PowerRatingInfo {
    std::int32_t Power = 0;
    std::int32_t Rating = 0;
};

} // namespace Metagame::Tournament
