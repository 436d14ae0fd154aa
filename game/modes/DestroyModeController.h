#pragma once

#include "game/modes/GameTournementsModeController.h"
#include "game/modes/TournamentGoalCounter.h"

namespace Game::GameModes {

// Counts the destructibles destroyed; each hands itself in.
class DestroyModeController final : public GameTournementsModeController {
public:
    explicit DestroyModeController(CreateModeInfo info);

    using GameTournementsModeController::TakeReward;
    // A counted thing was taken: its token flies to the HUD and counts when it lands.
    void TakeReward(Level::RewardType type, std::int32_t amount, Engine::Vector3 position);
    void DestroyDestractable() { _counter.Increment(); }
    void RegisterRefresh(CreateCounterModeGUIInfo::RefreshAction refresh,
                         CreateCounterModeGUIInfo::FailFinishAction fail);

    const TournamentGoalCounter& counter() const { return _counter; }

private:
    TournamentGoalCounter _counter;
};

} // namespace Game::GameModes
