/*
 * Counts killed Fighter enemies towards the goal: a spawned enemy's dead action leads to
 * TakeReward, which sends a token, and the counter rises through KillEnemy when that token lands.
 */
#include "game/modes/KillMeleeEnemyModeController.h"

#include "game/units/enemies/EnemyController.h"
#include "platform/engine/SceneObject.h"

#include <utility>

namespace Game::GameModes {

using Metagame::MetagameTablesData::GameTournament::GameModeType;

KillMeleeEnemyModeController::KillMeleeEnemyModeController(CreateModeInfo info)
    : GameTournementsModeController(info)
    , _counter(info.GameController, TournamentGoalCounter::CountedGoal(info, GameModeType::KillEnemyCloseCombat)) {
    // The null argument means this mode supplies no source of fail info to the HUD.
    _counter.CreateHUD(
        info, GameModeType::KillEnemyCloseCombat, nullptr,
        CreateCounterModeGUIInfo::Registrator::Bind(this, &KillMeleeEnemyModeController::RegisterRefresh));
}

void KillMeleeEnemyModeController::TakeReward(Level::RewardType type, std::int32_t, Engine::Vector3 position) {
    _counter.SendToken(type, position, Runtime::Delegate<void()>::Bind(this, &KillMeleeEnemyModeController::KillEnemy));
}

// The fail action is ignored, because this mode never raises a fail itself.
void KillMeleeEnemyModeController::RegisterRefresh(CreateCounterModeGUIInfo::RefreshAction refresh,
                                                   CreateCounterModeGUIInfo::FailFinishAction) {
    _counter.SetRefreshAction(std::move(refresh));
}

// Other attacker types get no dead action here, so their deaths never reach the counter.
void KillMeleeEnemyModeController::RegisterEnemy(Units::Enemies::EnemyController& enemy) {
    if (enemy.GetEnemyAttackerType() != Units::Enemies::EnemyAttackerType::Fighter)
        return;
    enemy.RegisterDeadAction(_counter.AddReward(
        enemy.sceneObject(), Level::RewardType::TournamentModeKillEnemyCloseCombat,
        Level::Reward::TakeRewardAction([this](Level::RewardType type, std::int32_t amount, Engine::Vector3 at) {
            TakeReward(type, amount, at);
        })));
}

} // namespace Game::GameModes
