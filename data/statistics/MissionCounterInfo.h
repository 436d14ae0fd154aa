#pragma once

#include "data/global/PlayerStatistics.h"
#include "data/models/BaseCounterInfo.h"

#include <utility>

namespace Metagame {

// A won mission, with the counters the battle kept.
class MissionCounterInfo final : public BaseCounterInfo {
public:
    explicit MissionCounterInfo(Game::Statistics::PlayerStatistics playerStatistics)
        : PlayerStatistics(std::move(playerStatistics)) {}

    Game::Statistics::PlayerStatistics PlayerStatistics;
};

} // namespace Metagame
