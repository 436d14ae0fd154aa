#pragma once

#include "game/modes/GameTournementsModeController.h"
#include "game/modes/TournamentGoalCounter.h"

#include "game/shared/TournamentFailType.h"
#include "platform/engine/Routine.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Game::GameModes {

// Counts the enemies whose last hit is a super attack. The goal is lost when the super attacks (one per altar) or
// the enemies run out: two seconds later, unless the landed and flying tokens reach the goal by then, the HUD is
// told why, once.
class KillSuperAttackModeController final : public GameTournementsModeController {
public:
    using TournamentFailType = UI::GameElements::GameTournament::TournamentFailType;

    explicit KillSuperAttackModeController(CreateModeInfo info);

    using GameTournementsModeController::TakeReward;
    void TakeReward(Level::RewardType type, std::int32_t amount, Engine::Vector3 position);
    void KillEnemy() { _counter.Increment(); }
    void RegisterRefresh(CreateCounterModeGUIInfo::RefreshAction refresh,
                         CreateCounterModeGUIInfo::FailFinishAction fail);
    void RegisterEnemy(Units::Enemies::EnemyController& enemy) override;
    void InitPlayer(Player::Player* player) override;

    void UsedSuperAttack();
    void DeadEnemy();
    // Waits two seconds of game time, then raises the fail if the goal can no longer be reached.
    Engine::Routine RefreshFinish(TournamentFailType type);
    std::optional<MissionFailInfo> GetMissionFailInfo();

    const TournamentGoalCounter& counter() const { return _counter; }
    std::int32_t enemyCount() const { return _enemyCount; }
    std::int32_t attackCount() const { return _attackCount; }

private:
    TournamentGoalCounter _counter;
    std::int32_t _enemyCount = 0;
    CreateCounterModeGUIInfo::FailFinishAction _failFinishAction;
    std::int32_t _attackCount = 0;
    bool _failRaised = false;
    // Scene callbacks and the delayed fail hold it weakly.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Game::GameModes
