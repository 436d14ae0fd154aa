#pragma once

#include "game/modes/GameTournementsModeController.h"
#include "game/modes/TournamentGoalCounter.h"

#include <memory>

namespace Game::GameModes {

// Counts each use of the player helper at once, without a token.
class UseHelperModeController final : public GameTournementsModeController {
public:
    explicit UseHelperModeController(CreateModeInfo info);

    void UsePlayerHelper() { _counter.Increment(); }
    void RegisterRefresh(CreateCounterModeGUIInfo::RefreshAction refresh,
                         CreateCounterModeGUIInfo::FailFinishAction fail);

    const TournamentGoalCounter& counter() const { return _counter; }

private:
    TournamentGoalCounter _counter;
    // The hero's callbacks hold it weakly, so a hero that outlives the mode counts nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Game::GameModes
