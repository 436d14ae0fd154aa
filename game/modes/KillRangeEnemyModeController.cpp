/*
 * Counts killed RangeAttacker enemies towards the goal: the dead action set at spawn leads to
 * TakeReward, whose token calls KillEnemy on landing, so the count trails the kill by the token's
 * flight.
 */
#include "game/modes/KillRangeEnemyModeController.h"

#include "game/units/enemies/EnemyController.h"
#include "platform/engine/SceneObject.h"

#include <utility>

namespace Game::GameModes {

using Metagame::MetagameTablesData::GameTournament::GameModeType;

KillRangeEnemyModeController::KillRangeEnemyModeController(CreateModeInfo info)
    : GameTournementsModeController(info)
    , _counter(info.GameController, TournamentGoalCounter::CountedGoal(info, GameModeType::KillEnemyRange)) {
    // Passes null for the fail info, which this mode does not provide.
    _counter.CreateHUD(
        info, GameModeType::KillEnemyRange, nullptr,
        CreateCounterModeGUIInfo::Registrator::Bind(this, &KillRangeEnemyModeController::RegisterRefresh));
}

void KillRangeEnemyModeController::TakeReward(Level::RewardType type, std::int32_t, Engine::Vector3 position) {
    _counter.SendToken(type, position, Runtime::Delegate<void()>::Bind(this, &KillRangeEnemyModeController::KillEnemy));
}

// Keeps only the refresh action; the fail action is dropped since nothing here raises a fail.
void KillRangeEnemyModeController::RegisterRefresh(CreateCounterModeGUIInfo::RefreshAction refresh,
                                                   CreateCounterModeGUIInfo::FailFinishAction) {
    _counter.SetRefreshAction(std::move(refresh));
}

// The type is checked once, at spawn, and other enemies are left without a goal reward.
void KillRangeEnemyModeController::RegisterEnemy(Units::Enemies::EnemyController& enemy) {
    if (enemy.GetEnemyAttackerType() != Units::Enemies::EnemyAttackerType::RangeAttacker)
        return;
    enemy.RegisterDeadAction(_counter.AddReward(
        enemy.sceneObject(), Level::RewardType::TournamentModeKillEnemyRange,
        Level::Reward::TakeRewardAction([this](Level::RewardType type, std::int32_t amount, Engine::Vector3 at) {
            TakeReward(type, amount, at);
        })));
}

} // namespace Game::GameModes
