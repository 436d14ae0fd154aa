#pragma once

#include "game/modes/GameTournementsModeController.h"
#include "game/modes/TournamentGoalCounter.h"

namespace Game::GameModes {

// Counts every enemy that dies, from where it died.
class EnemyKillModeController final : public GameTournementsModeController {
public:
    explicit EnemyKillModeController(CreateModeInfo info);

    using GameTournementsModeController::TakeReward;
    // A counted thing was taken: its token flies to the HUD and counts when it lands.
    void TakeReward(Level::RewardType type, std::int32_t amount, Engine::Vector3 position);
    void KillEnemy() { _counter.Increment(); }
    void RegisterRefresh(CreateCounterModeGUIInfo::RefreshAction refresh,
                         CreateCounterModeGUIInfo::FailFinishAction fail);
    void RegisterEnemy(Units::Enemies::EnemyController& enemy) override;

    const TournamentGoalCounter& counter() const { return _counter; }

private:
    TournamentGoalCounter _counter;
};

} // namespace Game::GameModes
