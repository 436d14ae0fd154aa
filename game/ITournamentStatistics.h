#pragma once

#include "data/global/PlayerStatistics.h"

namespace Metagame::GameTournament {

// The tournament statistics hub as a won mission reports into it. Implemented by the metagame's
// TournamentStatistics (subsystem 10, not built yet); without one the mission reports nothing.
class ITournamentStatistics {
public:
    virtual ~ITournamentStatistics() = default;
    virtual void IncrementMissionCounter(const Game::Statistics::PlayerStatistics& playerStatistics) = 0;
};

} // namespace Metagame::GameTournament
