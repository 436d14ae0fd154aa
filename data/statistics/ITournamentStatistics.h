#pragma once

#include "data/global/PlayerStatistics.h"

namespace Metagame::GameTournament {

// What the battle counts into the tournament statistics hub: the won mission's record. The root's
// TournamentStatistics implements it; the battle's tests hand in their own.
class ITournamentStatistics {
public:
    virtual ~ITournamentStatistics() = default;
    virtual void IncrementMissionCounter(const Game::Statistics::PlayerStatistics& playerStatistics) = 0;
};

} // namespace Metagame::GameTournament
