#pragma once

#include "data/models/BaseCounterInfo.h"

#include <cstdint>

namespace Metagame {

// The player's place when a tournament week's reward is taken (0 is first; below 0, no place).
class TournamentFinishInfo final : public BaseCounterInfo {
public:
    explicit TournamentFinishInfo(std::int32_t place)
        : Place(place) {}

    std::int32_t Place;
};

} // namespace Metagame
