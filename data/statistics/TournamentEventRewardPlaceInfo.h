#pragma once

#include "data/models/BaseCounterInfo.h"

#include <cstdint>

namespace Metagame {

// How many reward levels of a timed event's track the player has passed.
class TournamentEventRewardPlaceInfo final : public BaseCounterInfo {
public:
    explicit TournamentEventRewardPlaceInfo(std::int32_t place)
        : Place(place) {}

    std::int32_t Place;
};

} // namespace Metagame
